// The formation pointers on the management screens, played as a player meets them: from the
// formation level on, A points at the formations entry on the map, B at the characters when
// the screen opens, C at the slots once a character is picked, D at the tabs once it is
// placed; each shows on one visit only, and below that level none shows at all.
#include "GameScreenFixture.hpp"

#include "progress/GameModel.hpp"
#include "ui/ManageScene.hpp"
#include "ui/UIIcon.hpp"

#include <cstring>
#include <utility>

namespace qelmo {
namespace {

class FormationTutorial : public testing::GameScreenFixture {
protected:
    void Start(int lastLevel) {
        GameModel::SetLastLevelUnlocked(*preferences, lastLevel);
        RegisterManageScene();
        SignIn();
        Wait();
    }
    void Tap(const std::string& name) {
        scene.Click(name);
        scene.Frames(2);
    }
    void Wait() { scene.Frames(30); } // half a second: every pointer has decided

    struct Seen {
        bool a = false, b = false, c = false, d = false;
        bool operator==(const Seen&) const = default;
    };
    /// Goes from the map to the formation screen, picks the archer and places it in the
    /// empty third slot, then closes the screen; notes every arrow seen on the way.
    Seen Visit() {
        Seen seen;
        const auto look = [&] {
            seen.a |= scene.Shown("manage.formations.arrow");
            seen.b |= scene.Shown("formation.arrow.pick");
            seen.c |= scene.Shown("formation.arrow.slot");
            seen.d |= scene.Shown("formation.arrow.tabs");
        };
        look();
        Tap("manage.formations");
        look(); // an arrow of an earlier visit must not linger into this one
        Wait();
        look();
        EXPECT_FALSE(scene.Shown("formation.arrow.slot")) << "C before a pick";
        Tap("formation.character." + ArcherId());
        Wait();
        look();
        EXPECT_FALSE(scene.Shown("formation.arrow.pick")) << "B stays once a hero is picked";
        EXPECT_FALSE(scene.Shown("formation.arrow.tabs")) << "D before a placement";
        Tap("formation.STAGE_FORMATION_A.slot.2");
        Wait();
        look();
        EXPECT_FALSE(scene.Shown("formation.arrow.slot")) << "C stays once the hero is placed";
        Tap("formation.close");
        Wait();
        look();
        EXPECT_FALSE(scene.Shown("manage.formations.arrow")) << "A is back on the map";
        return seen;
    }
    std::string ArcherId() {
        for (const auto& [id, item] : PlayerItem::DataMap()) {
            if (item->dataId == "CHAR_ARCHER") {
                return id;
            }
        }
        ADD_FAILURE() << "no archer";
        return {};
    }
    bool Flag(bool (*done)(const PreferencesStore&)) { return done(*preferences); }
};

TEST_F(FormationTutorial, FromTheFormationLevelEachPointerShowsInTurnOnOneVisitOnly) {
    Start(GameModel::FormationTutorialLevel);
    EXPECT_TRUE(scene.Shown("manage.formations.arrow"));

    EXPECT_EQ(Visit(), (Seen{true, true, true, true}));
    EXPECT_TRUE(Flag(GameModel::GetFormationTutorialDone));
    EXPECT_TRUE(Flag(GameModel::GetFormationTutorialBDone));
    EXPECT_TRUE(Flag(GameModel::GetFormationTutorialCDone));
    EXPECT_TRUE(Flag(GameModel::GetFormationTutorialDDone));

    EXPECT_EQ(Visit(), Seen{});
}

// Beside the slots C points left at them; on a phone held upright, under them, it points up,
// and turns back when the window does.
TEST_F(FormationTutorial, TheSlotPointerPointsAtTheSlotsOnEitherWindowShape) {
    Start(GameModel::FormationTutorialLevel);
    Tap("manage.formations");
    Wait();
    Tap("formation.character." + ArcherId());
    Wait();
    ASSERT_TRUE(scene.Shown("formation.arrow.slot"));
    const std::string words =
        scene.Text("formation.arrow.slot").substr(std::strlen(UIIcon::PointLeft));
    EXPECT_TRUE(scene.Text("formation.arrow.slot").starts_with(UIIcon::PointLeft));
    for (const auto& [size, icon] : {std::pair{glm::ivec2{390, 844}, UIIcon::PointUp},
                                     std::pair{glm::ivec2{1280, 720}, UIIcon::PointLeft}}) {
        scene.platform.SetScreenSize(size);
        scene.Frames(2);
        EXPECT_EQ(scene.Text("formation.arrow.slot"), icon + words) << size.x;
    }
}

TEST_F(FormationTutorial, BelowTheFormationLevelNoPointerShows) {
    Start(GameModel::FormationTutorialLevel - 1);

    EXPECT_EQ(Visit(), Seen{});
    EXPECT_FALSE(Flag(GameModel::GetFormationTutorialDone));
    EXPECT_FALSE(Flag(GameModel::GetFormationTutorialBDone));
}

} // namespace
} // namespace qelmo
