/*
 * Checks how the database gathers its definition lists into registries looked up by id. A test
 * fills the public lists, calls Setup and then reads the registries, which do not follow later
 * list changes until Setup runs again. The cases cover null entries, empty ids, repeated ids and
 * definitions listed in more than one place.
 */
#include "definitions/GameDatabase.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/EquipmentItem.hpp"
#include "definitions/LootBox.hpp"
#include "definitions/Stage.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

class GameDatabaseTest : public ::testing::Test {
protected:
    // Creates the definition in the database's own arena, so the lists can hold plain pointers to
    // it without owning it.
    template <class T> T& Make(const char* id) {
        T& definition = database.arena.Create<T>();
        definition.id = id;
        return definition;
    }

    GameDatabase database;
};

TEST_F(GameDatabaseTest, ConstructorDefaults) {
    EXPECT_EQ(database.softCurrency.id, "GOLD");
    EXPECT_EQ(database.hardCurrency.id, "GEM");
    // This amount differs from the 0 that GEM starts with after Setup; it is what GEM shows once
    // AddGems has run.
    EXPECT_EQ(database.hardCurrency1.startAmount, 6000);
    EXPECT_EQ(database.stageStamina.id, "STAGE_STAMINA");
    EXPECT_EQ(database.revivePrice, 5);
    ASSERT_EQ(database.stageFormations.size(), 3u);
    EXPECT_EQ(database.stageFormations[2]->id, "STAGE_FORMATION_C");
    EXPECT_FALSE(database.playerExpTable.has_value());
}

TEST_F(GameDatabaseTest, SetupRegistersInOrderAndTheFirstIdWins) {
    auto& a = Make<Item>("a");
    auto& aAgain = Make<Item>("a");
    auto& b = Make<EquipmentItem>("b");
    auto& hero = Make<CharacterItem>("hero");
    auto& unnamed = Make<Item>("");
    // Null entries and the item without an id are skipped, and the second "a" does not replace the
    // first. The hero is in no item list and gets registered through the start lists, once
    // although it appears in both.
    database.items = {&a, nullptr, &aAgain, &b, &unnamed};
    database.startItems = {{&b, 1}, {&hero, 1}, {nullptr, 2}};
    database.startCharacters = {&hero, nullptr};
    database.Setup();

    ASSERT_EQ(database.itemsById.size(), 3u);
    std::vector<std::string> order;
    for (const auto& [id, item] : database.itemsById) {
        order.push_back(id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "hero"}));
    EXPECT_EQ(database.itemsById.Find("a"), &a);
    EXPECT_EQ(database.itemsById.Find("b"), &b);
    EXPECT_EQ(database.itemsById.Find("missing"), nullptr);
}

TEST_F(GameDatabaseTest, StagesInBothListsAndLootBoxesRegisterOnce) {
    auto& s1 = Make<Stage>("s1");
    auto& s2 = Make<Stage>("s2");
    database.stages = {&s1};
    // s1 is in both stage lists and still gets one entry, while s2 is found although only
    // unlockStages names it.
    database.unlockStages = {&s1, &s2};
    auto& box = Make<LootBox>("box");
    database.lootBoxes = {&box, &box};
    database.Setup();
    ASSERT_EQ(database.stagesById.size(), 2u);
    EXPECT_EQ(database.stagesById.Find("s1"), &s1);
    EXPECT_EQ(database.stagesById.Find("s2"), &s2);
    EXPECT_EQ(database.lootBoxesById.size(), 1u);
}

TEST_F(GameDatabaseTest, CurrenciesAreTheTwoDefaultsUntilAddGems) {
    database.Setup();
    ASSERT_EQ(database.currenciesById.size(), 2u);
    EXPECT_EQ(database.currenciesById.Find("GOLD")->startAmount, 0);
    EXPECT_EQ(database.currenciesById.Find("GEM")->startAmount, 0);
    EXPECT_EQ(database.staminasById.size(), 1u);
    // AddGems takes effect on the registry without another Setup: the GEM entry goes from 0 to
    // 6000 and the count stays at two.
    database.AddGems();
    EXPECT_EQ(database.currenciesById.size(), 2u);
    EXPECT_EQ(database.currenciesById.Find("GEM")->startAmount, 6000);
}

TEST_F(GameDatabaseTest, SameIdForBothCurrenciesKeepsTheHardOne) {
    database.softCurrency.id = "GEM";
    database.Setup();
    ASSERT_EQ(database.currenciesById.size(), 1u);
    // Here the hard currency holds the shared id, unlike items, where the first one listed keeps
    // it.
    EXPECT_EQ(database.currenciesById.Find("GEM"), &database.hardCurrency);
}

TEST_F(GameDatabaseTest, FormationWithEmptyIdIsNotRegisteredAndSetupRebuilds) {
    // Created without Make, so its id stays empty.
    auto& blank = database.arena.Create<Formation>();
    database.stageFormations.push_back(&blank);
    database.Setup();
    EXPECT_EQ(database.formationsById.size(), 3u);
    EXPECT_FALSE(database.formationsById.Contains(""));

    // Setup starts from empty registries: with one formation left in the list, the two dropped
    // ones must vanish instead of lingering from the first call.
    database.stageFormations.resize(1);
    database.Setup();
    EXPECT_EQ(database.formationsById.size(), 1u);
}

} // namespace
} // namespace qelmo
