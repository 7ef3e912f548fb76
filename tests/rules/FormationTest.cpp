// Formations: choosing the battle formation, and placing characters with the swap rule
// that keeps each character in at most one slot of a formation.
#include "RulesFixture.hpp"

namespace qelmo::testing {
namespace {

class FormationTest : public RulesFixture {
protected:
    FormationTest() {
        // Starting state for the tests: STAGE_FORMATION_A has the hero in slot 0 and the knight in
        // slot 1, with no record for slot 2.
        hero = StartCharacter(0);
        knight = StartCharacter(1);
    }

    /// Slots 0 to 2 of a formation: a character id, "" for an empty slot, "-" for none.
    std::vector<std::string> Slots(const std::string& formationId) const {
        std::vector<std::string> slots;
        for (std::int32_t position = 0; position < 3; ++position) {
            slots.push_back(Slot(formationId, position).value_or("-"));
        }
        return slots;
    }

    std::string hero;
    std::string knight;
};

TEST_F(FormationTest, PlacingFollowsTheSlotRule) {
    // Cases name the characters "hero" and "knight"; a slot is "" when empty, "-" when it has
    // no record.
    struct Case {
        const char* name;
        std::string character;
        std::string formation;
        std::int32_t position;
        // What slots 0 to 2 of STAGE_FORMATION_A hold afterwards, even when the case places into
        // another formation.
        std::vector<std::string> formationA;
    };
    // In the first case the hero leaves slot 0 for slot 1, so the knight found there is written to
    // slot 0. In the second, slot 2 has nobody to send back, so slot 0 becomes empty but keeps its
    // record.
    const std::vector<Case> cases = {
        {"moving onto a taken slot swaps", "hero", "STAGE_FORMATION_A", 1, {"knight", "hero", "-"}},
        {"moving to a slot without a record creates it",
         "hero",
         "STAGE_FORMATION_A",
         2,
         {"", "knight", "hero"}},
        {"nothing empties the slot", "", "STAGE_FORMATION_A", 1, {"hero", "", "-"}},
        {"the slot it holds keeps it", "hero", "STAGE_FORMATION_A", 0, {"hero", "knight", "-"}},
        {"another formation is separate", "hero", "STAGE_FORMATION_B", 0, {"hero", "knight", "-"}},
    };
    // The real ids are known only at run time. Other names, such as "" and "-", pass through
    // unchanged.
    const auto idOf = [this](const std::string& name) {
        return name == "hero" ? hero : name == "knight" ? knight : name;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the formation back before each case. Records that earlier cases created must go
        // first, because the update below would otherwise write the knight into them through its
        // ELSE branch.
        store.ExecuteNonQuery("DELETE FROM playerFormation WHERE playerId=@playerId AND "
                              "(dataId!='STAGE_FORMATION_A' OR position>1)",
                              {{"@playerId", player.id}});
        store.ExecuteNonQuery(
            "UPDATE playerFormation SET itemId=CASE position WHEN 0 THEN @hero ELSE @knight END "
            "WHERE playerId=@playerId",
            {{"@hero", hero}, {"@knight", knight}, {"@playerId", player.id}});

        const auto placed = SetFormation(idOf(c.character), c.formation, c.position);

        ASSERT_TRUE(placed.Ok()) << placed.error;
        std::vector<std::string> expected;
        for (const std::string& slot : c.formationA) {
            expected.push_back(idOf(slot));
        }
        EXPECT_EQ(Slots("STAGE_FORMATION_A"), expected);
        // The answer lists all formation records of the player, not just the changed ones: three
        // once slot 2 or a slot in another formation has been created.
        EXPECT_EQ(static_cast<std::int64_t>(placed->list.size()),
                  Count("SELECT COUNT(*) FROM playerFormation WHERE playerId=@playerId"));
    }
    // Holds only because the last case places the hero in STAGE_FORMATION_B; the reset before any
    // further case would delete that record.
    EXPECT_EQ(Slot("STAGE_FORMATION_B", 0), hero);
}

TEST_F(FormationTest, AnyFormationIdAndPositionAreTaken) {
    // Placing does not check the formation id against the content, while selecting the same id is
    // refused.
    ASSERT_TRUE(SetFormation(hero, "NOT_AUTHORED", 99).Ok());
    EXPECT_EQ(Slot("NOT_AUTHORED", 99), hero);
}

TEST_F(FormationTest, OnlyTheSignedInPlayersCharactersArePlaced) {
    const Player other = SignIn("device-2");
    const std::string othersHero = StartCharacterOf(other.id, 0);
    ActAs(player);
    GiveItem("shield-1", "shield");

    struct Case {
        std::string character;
        const char* error;
    };
    // Another player's character is answered like one that does not exist; the player's own shield
    // exists but is no character.
    const std::vector<Case> cases = {
        {"nobody", "ERROR_INVALID_PLAYER_ITEM_DATA"},
        {othersHero, "ERROR_INVALID_PLAYER_ITEM_DATA"},
        {"shield-1", "ERROR_INVALID_ITEM_DATA"},
    };
    for (const Case& c : cases) {
        // Slot 2 has no record yet, so a refusal that still wrote something would show up below in
        // place of "-".
        EXPECT_EQ(SetFormation(c.character, "STAGE_FORMATION_A", 2).error, c.error) << c.character;
    }
    EXPECT_EQ(Slots("STAGE_FORMATION_A"), (std::vector<std::string>{hero, knight, "-"}));
}

TEST_F(FormationTest, SelectingAFormationStoresIt) {
    const auto selected = SelectFormation("STAGE_FORMATION_B");
    ASSERT_TRUE(selected.Ok());
    EXPECT_EQ(selected->player->selectedFormation, "STAGE_FORMATION_B");

    // The refused choice must leave the earlier one in the player's record, which the query below
    // reads from the store.
    EXPECT_EQ(SelectFormation("NOT_AUTHORED").error, "ERROR_INVALID_FORMATION_DATA");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM player WHERE id=@playerId AND "
                    "selectedFormation='STAGE_FORMATION_B'"),
              1);
}

} // namespace
} // namespace qelmo::testing
