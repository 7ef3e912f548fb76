// The management scene's ways into the inventory and the shop: each opens through the panel
// history over the map (the entry row goes with the map), and its close button, like the
// back step, returns to the map; an upgrade screen opened from the inventory returns to it.
#include "GameScreenFixture.hpp"

#include "ui/ManageScene.hpp"
#include "ui/UIHistoryManager.hpp"

namespace qelmo {
namespace {

class ManagementScreensTest : public testing::GameScreenFixture {
protected:
    void SetUp() override {
        RegisterManageScene();
        SignIn();
        scene.Frame();
    }
    void Tap(const std::string& name) {
        scene.Click(name);
        scene.Frames(2);
    }
};

TEST_F(ManagementScreensTest, EachEntryOpensItsScreenOverTheMapAndCloseReturns) {
    for (const std::string screen : {"inventory", "shop", "friends"}) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(scene.Shown("manage." + screen));

        Tap("manage." + screen);

        EXPECT_TRUE(scene.Shown(screen));
        EXPECT_FALSE(scene.Shown("map.stage.STAGE_1"));
        EXPECT_FALSE(scene.Shown("manage.entries"));
        Tap(screen + ".close");
        EXPECT_FALSE(scene.Shown(screen));
        EXPECT_TRUE(scene.Shown("map.stage.STAGE_1"));
        EXPECT_TRUE(scene.Shown("manage.entries"));
    }
}

TEST_F(ManagementScreensTest, AnUpgradeScreenOpenedFromTheInventoryGoesBackToIt) {
    Tap("manage.inventory");
    Tap("inventory.levelup");
    EXPECT_TRUE(scene.Shown("levelup"));
    EXPECT_FALSE(scene.Shown("inventory"));

    world().FindObjectOfType<UIHistoryManager>()->Back();
    scene.Frames(2);

    EXPECT_TRUE(scene.Shown("inventory"));
    EXPECT_FALSE(scene.Shown("levelup"));
    Tap("inventory.levelup");
    Tap("levelup.close");
    EXPECT_TRUE(scene.Shown("inventory"));
    // The pull history opens over the shop and closes back to it.
    Tap("inventory.close");
    Tap("manage.shop");
    Tap("shop.history");
    EXPECT_TRUE(scene.Shown("history.empty"));
    Tap("history.close");
    EXPECT_TRUE(scene.Shown("shop"));
}

} // namespace
} // namespace qelmo
