// The formation screen over the real service: it opens on the formation in use, picking a
// character and tapping a slot places it with the service's swap, tapping an occupied slot
// with nothing picked empties it (an empty one stays), and a tab makes its formation the
// one in use while the others hide.
#include "GameScreenFixture.hpp"

#include "player/PlayerFormation.hpp"
#include "service/store/SqliteDatabase.hpp"
#include "ui/ManageScene.hpp"
#include "ui/UIFormationManager.hpp"

namespace qelmo {
namespace {

class FormationScreen : public testing::GameScreenFixture {
protected:
    void SetUp() override {
        RegisterManageScene();
        SignIn();
        store = std::make_unique<SqliteDatabase>((directory / "qelmoDb.sqlite3").string());
        scene.Frame();
        Tap("manage.formations");
    }
    void Tap(const std::string& name) {
        scene.Click(name);
        scene.Frames(2);
    }
    /// The item the store has in a slot; empty text for none.
    std::string Stored(const std::string& formation, int position) {
        auto rows = store->ExecuteReader(
            "SELECT itemId FROM playerFormation WHERE playerId=@p "
            "AND dataId=@f AND position=@position",
            {{"@p", Player::CurrentPlayerId()}, {"@f", formation}, {"@position", position}});
        return rows.Read() ? rows.GetString(0) : std::string();
    }
    std::string Slot(const std::string& formation, int position) {
        return scene.Text("formation." + formation + ".slot." + std::to_string(position));
    }

    std::unique_ptr<SqliteDatabase> store;
};

TEST_F(FormationScreen, PickThenTapPlacesWithTheServicesSwap) {
    ASSERT_TRUE(scene.Shown("formation.STAGE_FORMATION_A"));
    EXPECT_FALSE(scene.Shown("formation.STAGE_FORMATION_B"));
    const std::string knight = Stored("STAGE_FORMATION_A", 0);
    const std::string archer = Stored("STAGE_FORMATION_A", 1);
    EXPECT_EQ(Slot("STAGE_FORMATION_A", 0), "Knight");

    Tap("formation.character." + archer);
    EXPECT_EQ(scene.Text("formation.guide"), "Tap a slot to place Archer");
    Tap("formation.STAGE_FORMATION_A.slot.0");

    EXPECT_EQ(Stored("STAGE_FORMATION_A", 0), archer);
    EXPECT_EQ(Stored("STAGE_FORMATION_A", 1), knight);
    EXPECT_EQ(Slot("STAGE_FORMATION_A", 0), "Archer");
    EXPECT_EQ(Slot("STAGE_FORMATION_A", 1), "Knight");
    EXPECT_EQ(scene.Text("formation.guide"), "");
    EXPECT_EQ(static_cast<UIFormationManager*>(world().FindObjectOfType<UIFormationManager>())
                  ->SelectedItem(),
              nullptr);
}

TEST_F(FormationScreen, ATapWithNothingPickedEmptiesAnOccupiedSlotOnly) {
    Tap("formation.STAGE_FORMATION_A.slot.2"); // empty: nothing happens
    EXPECT_EQ(Stored("STAGE_FORMATION_A", 2), "");
    const std::string archer = Stored("STAGE_FORMATION_A", 1);

    Tap("formation.STAGE_FORMATION_A.slot.1");

    EXPECT_EQ(Stored("STAGE_FORMATION_A", 1), "");
    EXPECT_EQ(Slot("STAGE_FORMATION_A", 1), "");
    EXPECT_FALSE(PlayerFormation::ContainsDataWithItemId(archer));
}

TEST_F(FormationScreen, ATabMakesItsFormationTheOneInUseAndACharacterMovesIntoIt) {
    const std::string knight = Stored("STAGE_FORMATION_A", 0);

    Tap("formation.tab.STAGE_FORMATION_B");

    EXPECT_TRUE(scene.Shown("formation.STAGE_FORMATION_B"));
    EXPECT_FALSE(scene.Shown("formation.STAGE_FORMATION_A"));
    EXPECT_EQ(store->ExecuteScalar("SELECT COUNT(*) FROM player WHERE "
                                   "selectedFormation='STAGE_FORMATION_B'"),
              1);
    EXPECT_EQ(Player::CurrentPlayer()->selectedFormation, "STAGE_FORMATION_B");
    Tap("formation.character." + knight);
    Tap("formation.STAGE_FORMATION_B.slot.2");
    EXPECT_EQ(Stored("STAGE_FORMATION_B", 2), knight);
    EXPECT_EQ(Stored("STAGE_FORMATION_A", 0), knight) << "each formation keeps its own slots";
    EXPECT_EQ(Slot("STAGE_FORMATION_B", 2), "Knight");
}

} // namespace
} // namespace qelmo
