// The shop played through its controls over the real service: shelves by category with the
// packs' prices, opening a pack (the reward dialog, the new items, the charge, the pull
// history), the "not enough" refusal that sends nothing, the exact odds, the lucky shelf.
#include "GameScreenFixture.hpp"

#include "engine/ui/UiButton.hpp"
#include "player/PlayerCurrency.hpp"
#include "service/store/SqliteDatabase.hpp"
#include "ui/UILootBox.hpp"
#include "ui/UILootBoxList.hpp"
#include "ui/UILootBoxManager.hpp"
#include "ui/UILootBoxPullHistory.hpp"

#include <cstdint>
#include <limits>

namespace qelmo {
namespace {

// Each test gets a signed-in player with the shop open on its first shelf. The fixture opens its
// own connection to the database file, so a test can compare what was stored with what the client
// holds in PlayerCurrency and PlayerItem; a charge that reached just one side would show up.
class LootBoxScreens : public testing::GameScreenFixture {
protected:
    void SetUp() override {
        // Signing in comes first because the queries in this fixture are bound to
        // Player::CurrentPlayerId().
        SignIn();
        store = std::make_unique<SqliteDatabase>((directory / "qelmoDb.sqlite3").string());
        shop = &UILootBoxManager::Create(NewCanvas(), scene.controls, 5, actions());
        scene.Frame();
        shop->Show();
        scene.Frames(2);
    }
    // Runs two frames after the click, so that the checks that follow look at the screen as it
    // stands once the click has been handled.
    void Tap(const std::string& name) {
        scene.Click(name);
        scene.Frames(2);
    }
    // Reads the database row rather than PlayerCurrency::SoftCurrency(), which is the client's
    // copy of the same balance.
    std::int64_t StoredGold() {
        return store->ExecuteScalar("SELECT amount FROM playerCurrency WHERE playerId=@playerId "
                                    "AND dataId='GOLD'",
                                    {{"@playerId", Player::CurrentPlayerId()}});
    }
    // Counts the whole table with no player filter; the fixture signs in one player, so each row
    // is a pull of this test.
    std::int64_t Pulls() { return store->ExecuteScalar("SELECT COUNT(*) FROM playerLootBoxPull"); }

    std::unique_ptr<SqliteDatabase> store;
    // Not owned here: it points at the object that Create returned by reference.
    UILootBoxManager* shop = nullptr;
};

TEST_F(LootBoxScreens, ShelvesShowTheBoxesOfTheirCategoryWithEachPacksPrice) {
    // The first shelf is open without a tap, and it holds the gold box but not the gem box.
    EXPECT_TRUE(scene.Shown("shop.box.LOOTBOX_GOLD"));
    EXPECT_FALSE(scene.Shown("shop.box.LOOTBOX_GEM"));
    EXPECT_EQ(scene.Text("shop.box.LOOTBOX_GOLD.price.0"), "1,000");
    EXPECT_EQ(scene.Text("shop.box.LOOTBOX_GOLD.price.1"), "9,000");
    EXPECT_EQ(scene.Text("shop.box.LOOTBOX_GOLD.open.1"), "Open x10");
    // Shelf buttons count from 0, so finding 1 but not 2 means that there are exactly two shelves.
    EXPECT_TRUE(scene.Shown("shop.shelf.1"));
    EXPECT_FALSE(scene.Shown("shop.shelf.2"));

    Tap("shop.shelf.1");

    EXPECT_TRUE(scene.Shown("shop.box.LOOTBOX_GEM"));
    EXPECT_FALSE(scene.Shown("shop.box.LOOTBOX_GOLD"));
    EXPECT_EQ(scene.Text("shop.box.LOOTBOX_GEM.price.0"), "100");
    // The gem box has one pack: no second row.
    EXPECT_FALSE(scene.Shown("box.pack.1"));
}

TEST_F(LootBoxScreens, OpeningAPackChargesShowsTheRewardsAndKeepsThePull) {
    const std::size_t itemsBefore = PlayerItem::DataMap().size();

    Tap("shop.box.LOOTBOX_GOLD.open.0");

    // The purse starts at 1,000 gold and pack 0 costs 1,000, which leaves 0 both in the store and
    // in the client's copy.
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_EQ(PlayerCurrency::SoftCurrency()->amount, 0);
    ASSERT_TRUE(scene.Shown("reward.ok"));
    // At least as many rather than more: the check leaves room for a draw that adds no new entry
    // to the map.
    EXPECT_GE(PlayerItem::DataMap().size(), itemsBefore);
    EXPECT_EQ(Pulls(), 1);
    Tap("reward.ok");

    Tap("shop.history");

    ASSERT_TRUE(scene.Shown("history.pull.0"));
    // The row counts packs from 1, so the pack opened through open.0 reads "pack 1"; "x1" is the
    // number of draws it gave.
    EXPECT_NE(scene.Text("history.pull.0").find("Supply Chest, pack 1 (x1)"), std::string::npos)
        << scene.Text("history.pull.0");
    EXPECT_NE(scene.Text("history.pull.0").find("1,000"), std::string::npos);
    EXPECT_FALSE(scene.Shown("history.empty"));
}

TEST_F(LootBoxScreens, APackTheBalanceCannotPayIsRefusedBeforeTheServiceIsAsked) {
    // Pack 1 costs 9,000 against a purse of 1,000, so the tap must end in a dialog with the gold
    // untouched and no pull stored.
    Tap("shop.box.LOOTBOX_GOLD.open.1");

    EXPECT_TRUE(scene.Shown("dialog.window"));
    EXPECT_EQ(StoredGold(), 1000);
    EXPECT_EQ(Pulls(), 0);
}

TEST_F(LootBoxScreens, AGemPackIsBoughtOnlyOnceThePlayerConfirms) {
    // The stored row and the client's copy are both set to 300. With just one of them changed, the
    // client and the service would disagree about whether the 100 gem pack can be paid.
    store->ExecuteNonQuery("UPDATE playerCurrency SET amount=300 WHERE playerId=@playerId AND "
                           "dataId='GEM'",
                           {{"@playerId", Player::CurrentPlayerId()}});
    PlayerCurrency::HardCurrency()->amount = 300;
    // Runs the query again at each call, so the same helper serves before and after the answer.
    const auto storedGems = [&] {
        return store->ExecuteScalar("SELECT amount FROM playerCurrency WHERE "
                                    "playerId=@playerId AND dataId='GEM'",
                                    {{"@playerId", Player::CurrentPlayerId()}});
    };
    Tap("shop.shelf.1");
    struct Case {
        const char* answer;
        std::int64_t gemsAfter;
        std::int64_t pullsAfter;
    };
    // The order matters: "no" leaves 300 gems and no pulls, so both rounds can expect the same
    // state before the answer. The second round then pays 300 - 100 = 200 and stores one pull.
    for (const Case& c : {Case{"dialog.no", 300, 0}, Case{"dialog.ok", 200, 1}}) {
        Tap("shop.box.LOOTBOX_GEM.open.0");

        ASSERT_TRUE(scene.Shown("dialog.window")) << c.answer;
        EXPECT_EQ(scene.Text("dialog.content"), "Open Hero Summon x1 for 100 gems?");
        EXPECT_EQ(storedGems(), 300) << "nothing is spent before the answer";
        EXPECT_EQ(Pulls(), 0);
        Tap(c.answer);

        EXPECT_EQ(storedGems(), c.gemsAfter) << c.answer;
        EXPECT_EQ(Pulls(), c.pullsAfter) << c.answer;
    }
    // The last answer was "ok", so its reward dialog is still open here.
    EXPECT_TRUE(scene.Shown("reward.ok"));
}

TEST_F(LootBoxScreens, AGoldPackAsksNothing) {
    Tap("shop.box.LOOTBOX_GOLD.open.0");

    // One tap is the whole purchase: no question is on screen and the pull is already stored.
    EXPECT_FALSE(scene.Shown("dialog.window"));
    EXPECT_EQ(Pulls(), 1);
}

TEST_F(LootBoxScreens, APackIndexPastTheLastBuysTheFirstPack) {
    UILootBox* card = shop->uiLootBoxList->Find("LOOTBOX_GOLD");
    ASSERT_NE(card, nullptr);

    // No button carries index 7, as the gold box shows packs 0 and 1 alone, so the card's handler
    // is called directly.
    card->OnClickOpen(7);
    scene.Frames(2);

    // An empty purse means that 1,000 was charged, the price of pack 0. The stored packIndex must
    // also be 0 and not the 7 that was asked for.
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_EQ(store->ExecuteScalar("SELECT packIndex FROM playerLootBoxPull"), 0);
}

TEST_F(LootBoxScreens, TheOddsWindowShowsTheExactChancesAddingUpToAHundred) {
    Tap("shop.box.LOOTBOX_GOLD.odds");

    ASSERT_TRUE(scene.Shown("odds.window"));
    // Weights 10, 3, 3 and 1 of 17; the ore has no rarity, the sword and shield are common.
    EXPECT_EQ(scene.Text("odds.rarities"), "By rarity");
    // 6 of 17 is 35.294%, which alone would round to 35.29%. The row reads 35.30% because it is
    // the sum of the two common rewards as shown, 17.65 + 17.65. That way the rarity rows add up
    // to 100.00 just as the reward rows do.
    EXPECT_EQ(scene.Text("odds.rarity.0"), "35.30%   Common");
    EXPECT_EQ(scene.Text("odds.rarity.1"), "5.88%   Rare");
    // Rewards without a rarity come last, even when they hold the largest share.
    EXPECT_EQ(scene.Text("odds.rarity.2"), "58.82%   Other");
    EXPECT_FALSE(scene.Shown("odds.rarity.3"));
    EXPECT_EQ(scene.Text("odds.reward.0"), "58.82%   Iron Ore x2");
    EXPECT_EQ(scene.Text("odds.reward.1"), "17.65%   Iron Sword x1");
    EXPECT_EQ(scene.Text("odds.reward.2"), "17.65%   Oak Shield x1");
    EXPECT_EQ(scene.Text("odds.reward.3"), "5.88%   Swift Ring x1");
    EXPECT_FALSE(scene.Shown("odds.reward.4"));

    // Another box replaces the rows rather than adding to them.
    Tap("odds.close");
    Tap("shop.shelf.1");
    Tap("shop.box.LOOTBOX_GEM.odds");
    EXPECT_TRUE(scene.Shown("odds.reward.0"));
    // The gold box filled rows 0 to 3, so a fourth row here would be one left over from it.
    EXPECT_FALSE(scene.Shown("odds.reward.3"));
    Tap("odds.close");
    EXPECT_FALSE(scene.Shown("odds.window"));
}

TEST_F(LootBoxScreens, TheLuckyShelfDrawsFromTheBoxesOnOfferWithOneCardPerBox) {
    // Three boxes are asked for with a single one on offer, so one card in the list shows that a
    // box is not listed twice.
    GameInstance::AvailableLootBoxes() = {"LOOTBOX_GEM"};
    shop->count = 3;

    Tap("shop.random");

    EXPECT_EQ(shop->uiLootBoxList->UIEntries().size(), 1u);
    EXPECT_TRUE(scene.Shown("shop.box.LOOTBOX_GEM"));

    // With nothing on offer the tap must also clear the card left from the previous draw.
    GameInstance::AvailableLootBoxes().clear();
    Tap("shop.random");
    EXPECT_TRUE(shop->uiLootBoxList->UIEntries().empty());
}

TEST_F(LootBoxScreens, AHistoryRowAddsUpDrawsBeyondAThirtyTwoBitAmount) {
    PlayerLootBoxPull pull;
    pull.dataId = "LOOTBOX_GOLD";
    // The row shows the index plus one, here 2147483648, which no longer fits a signed 32-bit
    // number.
    pull.packIndex = std::numeric_limits<std::int32_t>::max();
    // 2147483647 + 2147483647 + 2 is 4294967296, or 2 to the power of 32. A 32-bit sum would wrap
    // round to 0, so the full figure in the text proves a wider total.
    pull.rewards = {{"MAT_ORE", std::numeric_limits<std::int32_t>::max()},
                    {"MAT_ORE", std::numeric_limits<std::int32_t>::max()},
                    {"MAT_ORE", 2}};
    const std::string row = UILootBoxPullHistory::RowText(pull);
    EXPECT_NE(row.find("x4294967296"), std::string::npos) << row;
    EXPECT_NE(row.find("pack 2147483648"), std::string::npos) << row;
    // A minus sign after the x would mean that the total had overflowed into a negative number.
    EXPECT_EQ(row.find("x-"), std::string::npos) << row;
}

TEST_F(LootBoxScreens, TheHistorySaysSoWhenNothingWasOpened) {
    Tap("shop.history");

    // The notice and the rows exclude each other: a history with a pull hides the notice, and one
    // without shows it alone.
    EXPECT_TRUE(scene.Shown("history.empty"));
    EXPECT_FALSE(scene.Shown("history.pull.0"));
}

} // namespace
} // namespace qelmo
