// Item upgrades: levelling up and evolving with materials, and selling. Requests name
// records by id; a record is used only when it is the player's own, not the upgraded item
// itself, asked for at least once, and free both in the client's view and in the store.
#include "RulesFixture.hpp"

#include "player/PlayerFormation.hpp"

#include <algorithm>

namespace qelmo::testing {
namespace {

class ItemUpgradeTest : public RulesFixture {
protected:
    ItemUpgradeTest() {
        hero = StartCharacter(0);
        knight = StartCharacter(1);
        // The sword and the gems are looked up before the spares are given, so the first match
        // cannot be a spare. The gem record holds 3 units.
        sword = ItemsOf("sword").at(0).id;
        gems = ItemsOf("gem").at(0).id;
        GiveItem("spare-sword-1", "sword");
        GiveItem("spare-sword-2", "sword");
        GiveItem("spare-shield", "shield");
    }

    // Writes straight to the store, past the rules, so a test can start from any experience
    // without paying for it.
    void SetExp(const std::string& itemId, std::int32_t exp) {
        store.ExecuteNonQuery("UPDATE playerItem SET exp=@exp WHERE id=@id",
                              {{"@exp", exp}, {"@id", itemId}});
    }

    static bool Lists(const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    std::string hero;
    std::string knight;
    std::string sword;
    std::string gems;
};

TEST_F(ItemUpgradeTest, LevelUpConsumesOnlyUsableMaterials) {
    const Player other = SignIn("device-2");
    const std::string othersSword = FirstItemOf(other.id, "sword");
    ActAs(player);
    ASSERT_TRUE(Equip(hero, sword, "weapon").Ok());

    // Unusable entries are skipped without failing the request. What remains is one unit of the
    // first spare sword and one of the second, whose request for 5 is cut to the single unit it
    // holds.
    const auto levelled = LevelUp(hero, {{"spare-sword-1", 1},
                                         {"spare-sword-2", 5}, // more than the record holds
                                         {knight, 1},          // stands in a formation
                                         {sword, 1},           // worn by the hero
                                         {hero, 1},            // the item itself
                                         {gems, 0},
                                         {"spare-shield", -3},
                                         {othersSword, 1},
                                         {"missing", 1}});

    ASSERT_TRUE(levelled.Ok()) << levelled.error;
    EXPECT_EQ(levelled->deleteItemIds,
              (std::vector<std::string>{"spare-sword-1", "spare-sword-2"}));
    EXPECT_FALSE(Item("spare-sword-1"));
    // Each unit used costs 10 gold and gives 30 experience: two units leave 980 gold and bring the
    // hero to 60. A skipped entry is not charged.
    EXPECT_EQ(Balance("GOLD"), 1000 - 2 * 10);
    EXPECT_EQ(Item(hero)->exp, 2 * 30);
    ASSERT_FALSE(levelled->updateItems.empty());
    // The upgraded item is listed after the materials.
    EXPECT_EQ(levelled->updateItems.back().id, hero);
    EXPECT_EQ(levelled->updateItems.back().exp, 60);
    EXPECT_TRUE(Item(knight));
    EXPECT_TRUE(Item(sword));
    EXPECT_EQ(Item("spare-shield")->amount, 1);
    EXPECT_EQ(Item(gems)->amount, 3);
    EXPECT_TRUE(Item(othersSword));
}

TEST_F(ItemUpgradeTest, LevelUpTakesUnitsFromAStack) {
    struct Case {
        std::int32_t requested;
        std::int32_t left; // 0: the record is deleted
    };
    // Asking for 2 of 3 gems leaves 1 and costs 20. Asking for 9 is cut to 3, costs 30 and deletes
    // the record. That case has to come last, since the refill below updates the record and cannot
    // bring it back.
    for (const Case c : {Case{2, 1}, Case{9, 0}}) {
        store.ExecuteNonQuery("UPDATE playerItem SET amount=3 WHERE id=@id", {{"@id", gems}});
        SetBalance("GOLD", 1000);

        const auto levelled = LevelUp(hero, {{gems, c.requested}});

        ASSERT_TRUE(levelled.Ok());
        const std::int32_t used = 3 - c.left;
        EXPECT_EQ(Balance("GOLD"), 1000 - used * 10) << c.requested;
        if (c.left > 0) {
            EXPECT_EQ(Item(gems)->amount, c.left);
            // A stack that is only partly used is listed as an update, ahead of the upgraded hero.
            EXPECT_EQ(levelled->updateItems.front().amount, c.left);
        } else {
            EXPECT_FALSE(Item(gems));
            EXPECT_TRUE(Lists(levelled->deleteItemIds, gems));
        }
    }
}

TEST_F(ItemUpgradeTest, LevelUpWithoutMaterialsCostsNothingAndSucceeds) {
    const auto levelled = LevelUp(hero, {});

    ASSERT_TRUE(levelled.Ok());
    // The balance is reported even though nothing was charged, and the hero is listed with
    // unchanged experience.
    ASSERT_EQ(levelled->updateCurrencies.size(), 1u);
    EXPECT_EQ(levelled->updateCurrencies[0].amount, 1000);
    ASSERT_EQ(levelled->updateItems.size(), 1u);
    EXPECT_EQ(levelled->updateItems[0].exp, 0);
}

TEST_F(ItemUpgradeTest, ExperiencePastTheMaximumLevelIsKept) {
    // The hero's maximum level is reached at 200. One more sword gives 230, which is stored in
    // full and not cut back to 200.
    SetExp(hero, 200);
    ASSERT_TRUE(LevelUp(hero, {{"spare-sword-1", 1}}).Ok());
    EXPECT_EQ(Item(hero)->exp, 230);
}

TEST_F(ItemUpgradeTest, LevelUpRefusalsWriteNothing) {
    // Two materials cost 20. The 15 gold would pay for one of them, but the request is refused as
    // a whole and not carried out in part.
    SetBalance("GOLD", 15);
    EXPECT_EQ(LevelUp(hero, {{"spare-sword-1", 1}, {"spare-sword-2", 1}}).error,
              "ERROR_NOT_ENOUGH_SOFT_CURRENCY");
    EXPECT_EQ(LevelUp("missing", {{"spare-sword-1", 1}}).error, "ERROR_INVALID_PLAYER_ITEM_DATA");
    const Player other = SignIn("device-2");
    const std::string othersHero = StartCharacterOf(other.id, 0);
    ActAs(player);
    // Another player's item gets the same error as a missing one.
    EXPECT_EQ(LevelUp(othersHero, {{"spare-sword-1", 1}}).error, "ERROR_INVALID_PLAYER_ITEM_DATA");

    EXPECT_EQ(Balance("GOLD"), 15);
    EXPECT_TRUE(Item("spare-sword-1"));
    EXPECT_TRUE(Item("spare-sword-2"));
    EXPECT_EQ(Item(hero)->exp, 0);
}

TEST_F(ItemUpgradeTest, AMaterialInTheClientsTeamIsNotUsedEither) {
    PlayerFormation cached;
    cached.playerId = player.id;
    cached.dataId = "STAGE_FORMATION_C";
    cached.itemId = "spare-sword-1";
    // Sets the formation slot only in the client's data; the store has no such record, so the
    // client's view alone must protect the sword.
    PlayerFormation::SetData(cached);

    const auto levelled = LevelUp(hero, {{"spare-sword-1", 1}});

    // The sword is skipped, which leaves a level-up without materials: it succeeds and changes
    // nothing.
    ASSERT_TRUE(levelled.Ok());
    EXPECT_TRUE(Item("spare-sword-1"));
    EXPECT_EQ(Item(hero)->exp, 0);
}

TEST_F(ItemUpgradeTest, AConsumedCharacterDropsWhatItWore) {
    // Given as a plain item and placed in no formation, so this character may be used as material.
    GiveItem("spare-hero", "hero");
    ASSERT_TRUE(Equip("spare-hero", "spare-shield", "offhand").Ok());

    const auto levelled = LevelUp(hero, {{"spare-hero", 1}});

    ASSERT_TRUE(levelled.Ok());
    EXPECT_FALSE(Item("spare-hero"));
    // Were the link kept, the shield would point to a deleted character and still count as worn.
    EXPECT_EQ(Item("spare-shield")->equipItemId, "");
    EXPECT_EQ(Item("spare-shield")->equipPosition, "");
    EXPECT_EQ(levelled->updateItems.back().id, "spare-shield");
}

TEST_F(ItemUpgradeTest, EquipmentFedTheCharacterWearingItEndsUpLevelledAndTakenOff) {
    GiveItem("spare-hero", "hero");
    ASSERT_TRUE(Equip("spare-hero", "spare-shield", "offhand").Ok());

    // The shield is both the upgraded item and the equipment of its own material, so one request
    // changes its record twice: the experience rises and the link is cleared. Writing the second
    // change from a copy read earlier would lose the 30 experience.
    const auto levelled = LevelUp("spare-shield", {{"spare-hero", 1}});

    ASSERT_TRUE(levelled.Ok());
    EXPECT_EQ(Item("spare-shield")->exp, 30);
    EXPECT_EQ(Item("spare-shield")->equipItemId, "");
    // The last occurrence of a record holds its final state.
    EXPECT_EQ(levelled->updateItems.back().id, "spare-shield");
    EXPECT_EQ(levelled->updateItems.back().exp, 30);
    EXPECT_EQ(levelled->updateItems.back().equipItemId, "");
}

// The base constructor runs first, so the hero exists by the time its experience is raised here.
class EvolveTest : public ItemUpgradeTest {
protected:
    EvolveTest() {
        SetExp(hero, 200); // the tier's maximum level
        GiveItem("ore-stack", "ore", 5);
    }
};

TEST_F(EvolveTest, EvolvingKeepsTheRecordAndItsEquipment) {
    ASSERT_TRUE(Equip(hero, sword, "weapon").Ok());

    // Evolving needs 3 ore and 50 gold. The request offers 5, and the 2 units beyond the need stay
    // in the stack.
    const auto evolved = Evolve(hero, {{"ore-stack", 5}});

    ASSERT_TRUE(evolved.Ok()) << evolved.error;
    // The record keeps its id and only its data id changes, which is why the sword's link to the
    // hero still holds.
    EXPECT_EQ(Item(hero)->dataId, "champion");
    EXPECT_EQ(Item(hero)->exp, 200);
    EXPECT_EQ(Item("ore-stack")->amount, 2);
    EXPECT_EQ(Balance("GOLD"), 950);
    EXPECT_EQ(Item(sword)->equipItemId, hero);
    ASSERT_EQ(evolved->updateItems.size(), 2u);
    EXPECT_EQ(evolved->updateItems[0].id, "ore-stack");
    EXPECT_EQ(evolved->updateItems[1].dataId, "champion");
}

TEST_F(EvolveTest, EvolvingCanResetTheExperience) {
    // With this setting the experience drops from 200 to 0 instead of being kept; the ore used is
    // the same.
    content.database.resetItemLevelAfterEvolve = true;
    ASSERT_TRUE(Evolve(hero, {{"ore-stack", 3}}).Ok());
    EXPECT_EQ(Item(hero)->exp, 0);
    EXPECT_EQ(Item("ore-stack")->amount, 2);
}

TEST_F(EvolveTest, MaterialsAreTakenAcrossRecordsInRequestOrder) {
    GiveItem("ore-a", "ore", 2);
    GiveItem("ore-b", "ore", 2);

    // Of the 3 units needed, 2 come from ore-a, which is deleted, and 1 from ore-b. The larger
    // ore-stack would cover the need alone but is not named in the request, so it stays whole.
    const auto evolved = Evolve(hero, {{"ore-a", 2}, {"ore-b", 2}});

    ASSERT_TRUE(evolved.Ok());
    EXPECT_FALSE(Item("ore-a"));
    EXPECT_EQ(Item("ore-b")->amount, 1);
    EXPECT_EQ(Item("ore-stack")->amount, 5);
}

TEST_F(EvolveTest, AShortageOfMoneyIsReportedBeforeAShortageOfMaterials) {
    struct Case {
        std::int32_t gold;
        std::int32_t ore;
        const char* error;
    };
    // 49 gold is one short of the price and 2 ore one short of the need. The middle case lacks
    // both and must report the money.
    const std::vector<Case> cases = {
        {49, 5, "ERROR_NOT_ENOUGH_SOFT_CURRENCY"},
        {49, 2, "ERROR_NOT_ENOUGH_SOFT_CURRENCY"},
        {1000, 2, "ERROR_NOT_ENOUGH_ITEMS"},
    };
    for (const Case& c : cases) {
        // Only the gold needs setting for each case, because a refusal leaves the ore and the hero
        // as they were.
        SetBalance("GOLD", c.gold);

        EXPECT_EQ(Evolve(hero, {{"ore-stack", c.ore}}).error, c.error) << c.gold << "/" << c.ore;

        EXPECT_EQ(Balance("GOLD"), c.gold);
        EXPECT_EQ(Item("ore-stack")->amount, 5);
        EXPECT_EQ(Item(hero)->dataId, "hero");
    }
}

TEST_F(EvolveTest, OnlyAnItemAtItsMaximumLevelWithATargetEvolves) {
    // One point below the maximum level is already too little.
    SetExp(hero, 199);
    EXPECT_EQ(Evolve(hero, {{"ore-stack", 3}}).error, "ERROR_CANNOT_EVOLVE");
    // The knight is refused at 200, the experience at which the hero can evolve, so experience
    // alone is not enough.
    SetExp(knight, 200);
    EXPECT_EQ(Evolve(knight, {{"ore-stack", 3}}).error, "ERROR_CANNOT_EVOLVE");
    EXPECT_EQ(Evolve("missing", {{"ore-stack", 3}}).error, "ERROR_INVALID_PLAYER_ITEM_DATA");
    EXPECT_EQ(Item("ore-stack")->amount, 5);
}

TEST_F(EvolveTest, TheUpgradedItemIsNeverItsOwnMaterial) {
    // A character outside every team, so nothing but the rule itself protects it.
    GiveItem("lone-hero", "hero", 1, 200);
    // Makes a hero the material for evolving a hero, so the upgraded item would match its own
    // requirement.
    content.hero.evolveInfo->requiredMaterials = {{&content.hero, 1}};

    ASSERT_TRUE(LevelUp("lone-hero", {{"lone-hero", 1}}).Ok());
    ASSERT_TRUE(Item("lone-hero"));
    // The item named itself, so nothing was used and no experience was added to the 200.
    EXPECT_EQ(Item("lone-hero")->exp, 200);
    EXPECT_EQ(Evolve("lone-hero", {{"lone-hero", 1}}).error, "ERROR_NOT_ENOUGH_ITEMS");
    EXPECT_EQ(Item("lone-hero")->dataId, "hero");

    GiveItem("spare-hero", "hero");
    // The entry naming the item itself is passed over and the spare hero fills the need.
    ASSERT_TRUE(Evolve("lone-hero", {{"lone-hero", 1}, {"spare-hero", 1}}).Ok());
    EXPECT_EQ(Item("lone-hero")->dataId, "champion");
    EXPECT_FALSE(Item("spare-hero"));
}

using SellTest = ItemUpgradeTest;

TEST_F(SellTest, SellingPaysPerUnitAndEmptiesRecords) {
    GiveItem("gem-stack", "gem", 5);

    const auto sold = Sell({{"spare-sword-1", 1}, {"spare-sword-2", 1}, {"gem-stack", 2}});

    ASSERT_TRUE(sold.Ok());
    // The two swords bring 7 gold each, and the two gems sold with them add nothing.
    EXPECT_EQ(Balance("GOLD"), 1000 + 2 * 7);
    EXPECT_EQ(Item("gem-stack")->amount, 3);
    // A record with units left is reported as an update, an emptied one only by its id among the
    // deleted.
    ASSERT_EQ(sold->updateItems.size(), 1u);
    EXPECT_EQ(sold->updateItems[0].id, "gem-stack");
    EXPECT_EQ(sold->deleteItemIds, (std::vector<std::string>{"spare-sword-1", "spare-sword-2"}));

    const auto soldOut = Sell({{"gem-stack", 3}});
    ASSERT_TRUE(soldOut.Ok());
    EXPECT_EQ(soldOut->deleteItemIds, (std::vector<std::string>{"gem-stack"}));
    // The balance is listed even when the sale leaves it at 1014.
    ASSERT_EQ(soldOut->updateCurrencies.size(), 1u);
    EXPECT_EQ(soldOut->updateCurrencies[0].amount, 1014);
}

TEST_F(SellTest, ItemsInUseAndCountsBelowOneAreNotSold) {
    ASSERT_TRUE(Equip(hero, sword, "weapon").Ok());

    // The knight stands in a formation and the sword is worn; the other two entries ask for fewer
    // than one unit. All are skipped, so the sale succeeds with nothing sold.
    const auto sold = Sell({{knight, 1}, {sword, 1}, {gems, 0}, {"spare-sword-1", -4}});

    ASSERT_TRUE(sold.Ok());
    EXPECT_TRUE(sold->deleteItemIds.empty());
    EXPECT_TRUE(sold->updateItems.empty());
    EXPECT_EQ(Balance("GOLD"), 1000);
    EXPECT_TRUE(Item(knight));
    EXPECT_TRUE(Item(sword));
    EXPECT_EQ(Item(gems)->amount, 3);
    EXPECT_EQ(Item("spare-sword-1")->amount, 1);
}

TEST_F(SellTest, ASoldCharacterDropsWhatItWore) {
    GiveItem("spare-hero", "hero");
    ASSERT_TRUE(Equip("spare-hero", "spare-shield", "offhand").Ok());

    ASSERT_TRUE(Sell({{"spare-hero", 1}}).Ok());

    // Only the character is paid for, 7 gold; the shield it wore stays with the player and is free
    // again.
    EXPECT_EQ(Balance("GOLD"), 1007);
    EXPECT_EQ(Item("spare-shield")->equipItemId, "");
}

} // namespace
} // namespace qelmo::testing
