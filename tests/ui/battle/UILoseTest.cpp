// The lose screen after a lost fight: it waits for the player (it never gives up by
// itself), revive brings our side back for gems and the fight goes on, give up goes back to
// the management scene.
#include "BattleScreensFixture.hpp"

#include "battle/scene/BattleScene.hpp"
#include "battle/scene/GamePlayFormation.hpp"
#include "player/PlayerCurrency.hpp"
#include "service/Consts.hpp"
#include "ui/battle/UILose.hpp"

namespace qelmo::testing {
namespace {

class UILoseTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        CharacterItem& weakling = AddCharacter("WEAKLING", 30, 1, 0, 1);
        weakling.title = "Weakling";
        CharacterItem& ogre = AddCharacter("OGRE", 5000, 200, 100, 20);
        database.startCharacters = {&weakling, &weakling};
        database.hardCurrency.startAmount = 50; // enough for a revive
        ogreStage = &AddStage("STAGE_OGRE", {{&ogre}});
        SignIn();
        preferences->SetInt(Consts::KeyIsAutoPlay, 1);
        StartRun(*ogreStage);
        ASSERT_TRUE(RunUntil([&] { return FightEnded(); }));
        ASSERT_TRUE(screens->lose->IsVisible()) << "the fight was not lost";
    }
    Stage* ogreStage = nullptr;
};

TEST_F(UILoseTest, WaitsForThePlayersChoice) {
    ASSERT_TRUE(RunUntil([] { return false; }, 5.0) == false);
    EXPECT_TRUE(screens->lose->IsVisible());
    EXPECT_EQ(GameWorld().ActiveSceneName(), kBattleSceneName) << "no give-up by itself";
    EXPECT_EQ(Text("lose.summary.0.0"), "Weakling");
    EXPECT_EQ(Text("lose.summary.1.0"), "Weakling");
}

TEST_F(UILoseTest, ReviveForGemsAndTheFightGoesOn) {
    const int before = PlayerCurrency::TryGetData(database.hardCurrency.id)->amount;
    Click("lose.revive");
    EXPECT_FALSE(screens->lose->IsVisible());
    EXPECT_EQ(PlayerCurrency::TryGetData(database.hardCurrency.id)->amount,
              before - database.revivePrice);
    for (const auto& [slot, unit] : Manager().playerFormation->characters) {
        EXPECT_EQ(unit->hp, unit->MaxHp());
    }
    // The ogre wins again; the screen comes back and still waits.
    ASSERT_TRUE(RunUntil([&] { return screens->lose->IsVisible(); }));
    EXPECT_EQ(GameWorld().ActiveSceneName(), kBattleSceneName);
}

TEST_F(UILoseTest, GiveUpGoesBackToManagement) {
    Click("lose.giveup");
    engine->RunFrames(2);
    EXPECT_EQ(GameWorld().ActiveSceneName(), "ManageScene");
}

} // namespace
} // namespace qelmo::testing
