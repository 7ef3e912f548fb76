// Every rule that checks the token refuses a stale one before it reads or writes anything
// else.
#include "RulesFixture.hpp"

#include <functional>

namespace qelmo::testing {
namespace {

using TokenCheckTest = RulesFixture;

// Sets up a started stage and a worn sword with a valid token, then acts as a copy of the player
// that holds a wrong one. Each table entry calls one operation and hands back its error text, and
// the loop expects the same token error from them all. The checks at the end compare the store
// with the state the accepted set-up left, so an operation that wrote first and refused afterwards
// would still be caught.
TEST_F(TokenCheckTest, AStaleTokenIsRefusedByEveryTokenRule) {
    const auto started = StartStage("meadow");
    ASSERT_TRUE(started.Ok());
    const std::string hero = StartCharacter(0);
    const std::string sword = ItemsOf("sword").at(0).id;
    ASSERT_TRUE(Equip(hero, sword, "weapon").Ok());
    // Only the token differs in the copy: the player id stays a real one, so the refusals cannot
    // come from an unknown player.
    Player stale = player;
    stale.loginToken = "stale";
    ActAs(stale);

    struct Case {
        const char* operation;
        std::function<std::string()> call;
    };
    const std::vector<Case> cases = {
        {"StartStage", [&] { return StartStage("meadow").error; }},
        {"FinishStage",
         [&] {
             return FinishStage(started->session, BaseGameService::BATTLE_RESULT_WIN, 0).error;
         }},
        {"ReviveCharacters", [&] { return Revive().error; }},
        {"LevelUpItem",
         [&] {
             return LevelUp(hero, {{sword, 1}}).error;
         }},
        {"EvolveItem", [&] { return Evolve(hero, {}).error; }},
        {"SellItems",
         [&] {
             return Sell({{sword, 1}}).error;
         }},
        {"EquipItem", [&] { return Equip(StartCharacter(1), sword, "weapon").error; }},
        {"UnEquipItem", [&] { return UnEquip(sword).error; }},
        {"OpenLootBox", [&] { return OpenLootBox("goldBox", 0).error; }},
        {"SelectFormation", [&] { return SelectFormation("STAGE_FORMATION_B").error; }},
        {"SetFormation", [&] { return SetFormation(hero, "STAGE_FORMATION_A", 1).error; }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(), "ERROR_INVALID_LOGIN_TOKEN") << c.operation;
    }
    // 7 is the amount after the one accepted start; a refused StartStage that had already spent
    // stamina would leave less.
    EXPECT_EQ(Stamina().amount, 7);
    EXPECT_EQ(Battle(started->session).battleResult, BaseGameService::BATTLE_RESULT_NONE);
    EXPECT_EQ(Balance("GEM"), 50);
    EXPECT_EQ(Balance("GOLD"), 1000);
    // Selling, moving the sword to the second character and taking it off would each break this
    // line.
    EXPECT_EQ(Item(sword)->equipItemId, hero);
    EXPECT_EQ(StartCharacter(0), hero);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM player WHERE id=@playerId AND "
                    "selectedFormation='STAGE_FORMATION_A'"),
              1);
}

} // namespace
} // namespace qelmo::testing
