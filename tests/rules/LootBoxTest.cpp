// Loot boxes: a pack's price charged in the box's currency, then one grant per draw, each
// written before the next so draws stack onto each other; refusals charge nothing.
#include "RulesFixture.hpp"

#include <map>

namespace qelmo::testing {
namespace {

using LootBoxTest = RulesFixture;

/// The last occurrence of each record in the result, which holds its final state.
std::map<std::string, PlayerItem> FinalRecords(const ItemResult& result) {
    // Creations are read before updates, and a later entry overwrites an earlier one with the same
    // id. A record created with 1 unit and then updated to 2 and 3 therefore ends up here with 3.
    // Deleted ids are not considered.
    std::map<std::string, PlayerItem> records;
    for (const auto* list : {&result.createItems, &result.updateItems}) {
        for (const PlayerItem& item : *list) {
            records[item.id] = item;
        }
    }
    return records;
}

// Ten draws of 2 gems on top of the 3 held at the start make 23 units. With stacks of 5 that is 5,
// 5, 5, 5 and 3, hence five records. The 900 price leaves 100 of the 1000 gold.
TEST_F(LootBoxTest, TenDrawsStackOntoTheStartStackAndEachOther) {
    const auto opened = OpenLootBox("goldBox", 1);

    ASSERT_TRUE(opened.Ok()) << opened.error;
    EXPECT_EQ(Balance("GOLD"), 100);
    ASSERT_EQ(opened->updateCurrencies.size(), 1u);
    EXPECT_EQ(opened->updateCurrencies[0].amount, 100);
    EXPECT_EQ(UnitsOf("gem"), 23);
    EXPECT_EQ(ItemsOf("gem").size(), 5u);
    // One record can be reported several times as draws top it up, so only its last reported state
    // can match the stored row.
    for (const auto& [id, reported] : FinalRecords(*opened.result)) {
        ASSERT_TRUE(Item(id)) << id;
        EXPECT_EQ(Item(id)->amount, reported.amount) << id;
        EXPECT_LE(reported.amount, 5);
    }
    EXPECT_TRUE(opened->deleteItemIds.empty());
}

// Three draws of one ore share a single record, since ore stacks to 10: one creation with amount
// 1, then updates to 2 and 3.
TEST_F(LootBoxTest, LaterDrawsFillTheRecordTheFirstDrawCreated) {
    content.goldBox.lootboxPacks[0].openAmount = 3;
    content.goldBox.lootboxRewards = {{{&content.ore, 1}, 1}};

    const auto opened = OpenLootBox("goldBox", 0);

    ASSERT_TRUE(opened.Ok());
    ASSERT_EQ(opened->createItems.size(), 1u);
    EXPECT_EQ(opened->createItems[0].amount, 1);
    ASSERT_EQ(opened->updateItems.size(), 2u);
    EXPECT_EQ(opened->updateItems[0].id, opened->createItems[0].id);
    EXPECT_EQ(opened->updateItems[1].id, opened->createItems[0].id);
    EXPECT_EQ(opened->updateItems[1].amount, 3);
    // Three draws of the same item leave one unlock row, not one per draw.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM playerUnlockItem WHERE playerId=@playerId AND "
                    "dataId='ore'"),
              1);
}

// The valid indexes are 0 and 1, so 2 is the first one past the end. A price of 100 and a gain of
// 2 gems identify the first pack; the second would cost 900 and give 20.
TEST_F(LootBoxTest, APackIndexOutsideTheListOpensTheFirstPack) {
    for (const std::int32_t packIndex : {2, 99, -1}) {
        SetBalance("GOLD", 1000);
        // Gems pile up from round to round while the gold is reset, so the gain is measured from
        // here.
        const std::int32_t gems = UnitsOf("gem");

        ASSERT_TRUE(OpenLootBox("goldBox", packIndex).Ok()) << packIndex;

        EXPECT_EQ(Balance("GOLD"), 900) << packIndex;
        EXPECT_EQ(UnitsOf("gem"), gems + 2) << packIndex;
    }
}

TEST_F(LootBoxTest, AGemBoxChargesGemsAndStillCreatesAMissingGoldBalance) {
    store.ExecuteNonQuery("DELETE FROM playerCurrency WHERE playerId=@playerId AND dataId='GOLD'",
                          {{"@playerId", player.id}});

    const auto opened = OpenLootBox("gemBox", 0);

    ASSERT_TRUE(opened.Ok());
    EXPECT_EQ(Balance("GEM"), 20);
    // Balance gives -1 for a missing row, so 0 proves that the row was created.
    EXPECT_EQ(Balance("GOLD"), 0);
    // Each draw gives one gem or one ore, so only the sum is fixed: 3 gems from the start plus 3
    // draws.
    EXPECT_EQ(UnitsOf("gem") + UnitsOf("ore"), 3 + 3);
}

TEST_F(LootBoxTest, AnUnaffordablePackChargesAndGrantsNothing) {
    // Each balance is one unit short of the price of the first pack: 99 against 100 and 29 against
    // 30.
    struct Case {
        const char* lootBox;
        const char* currency;
        std::int32_t balance;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"goldBox", "GOLD", 99, "ERROR_NOT_ENOUGH_SOFT_CURRENCY"},
        {"gemBox", "GEM", 29, "ERROR_NOT_ENOUGH_HARD_CURRENCY"},
    };
    for (const Case& c : cases) {
        SetBalance(c.currency, c.balance);

        EXPECT_EQ(OpenLootBox(c.lootBox, 0).error, c.error) << c.lootBox;

        EXPECT_EQ(Balance(c.currency), c.balance) << c.lootBox;
        EXPECT_EQ(UnitsOf("gem"), 3) << c.lootBox;
        EXPECT_EQ(UnitsOf("ore"), 0) << c.lootBox;
    }
}

TEST_F(LootBoxTest, ABoxWithoutPacksOrRewardsIsRefusedBeforeAnyBalanceIsTouched) {
    store.ExecuteNonQuery("DELETE FROM playerCurrency WHERE playerId=@playerId",
                          {{"@playerId", player.id}});

    // The names cover an unknown box, a box with a pack but no rewards, and a box with rewards but
    // no pack.
    for (const char* lootBox : {"noSuchBox", "emptyBox", "packlessBox"}) {
        EXPECT_EQ(OpenLootBox(lootBox, 0).error, "ERROR_INVALID_LOOT_BOX_DATA") << lootBox;
    }
    // Opening a box can create a missing balance row, so a count of zero shows the refusal came
    // earlier.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM playerCurrency WHERE playerId=@playerId"), 0);
}

TEST_F(LootBoxTest, TheSameSeedDrawsTheSameRewards) {
    const auto drawFiveTimes = [this] {
        SetBalance("GEM", 1000);
        std::vector<std::pair<std::int32_t, std::int32_t>> holdings;
        for (int open = 0; open < 5; ++open) {
            // ASSERT macros return without a value, so they cannot be used in a lambda that
            // returns the holdings.
            EXPECT_TRUE(OpenLootBox("gemBox", 0).Ok());
            holdings.emplace_back(UnitsOf("gem"), UnitsOf("ore"));
        }
        return holdings;
    };
    service.Seed(9);
    const auto first = drawFiveTimes();
    // Assigning `player` turns the balance and item helpers to the second guest, who starts with
    // the same 3 gems and no ore. Seeding again after the sign-in starts both runs from the same
    // generator state.
    player = SignIn("device-2");
    service.Seed(9);
    EXPECT_EQ(drawFiveTimes(), first);
    // Fifteen draws must have given both kinds of reward; otherwise equal runs would say little
    // about the seed.
    EXPECT_GT(first.back().second, 0);
    EXPECT_GT(first.back().first, 3);
}

TEST_F(LootBoxTest, TheBoxesOnOfferNeedNoSignIn) {
    Player::SetCurrentPlayer(nullptr);

    const auto offered = Ask<AvailableLootBoxListResult>(
        [&](auto onSuccess, auto onError) { service.GetAvailableLootBoxList(onSuccess, onError); });

    ASSERT_TRUE(offered.Ok());
    // The list keeps the content's order and includes the two boxes that cannot be opened.
    EXPECT_EQ(offered->list,
              (std::vector<std::string>{"goldBox", "gemBox", "emptyBox", "packlessBox"}));
}

} // namespace
} // namespace qelmo::testing
