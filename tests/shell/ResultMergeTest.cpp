// Merging service results into the client caches, through the game instance's operations.
// The caches are process-wide; each test starts from a signed-in player with a few records.
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "player/PlayerAuth.hpp"
#include "player/PlayerClearStage.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "player/PlayerUnlockItem.hpp"
#include "shell/ClientCacheMerge.hpp"
#include "shell/GameInstance.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace qelmo {
namespace {

// Checks how results from the game service change the process-wide client caches. Small builders
// make records for player "p1", the fixture caches a known starting set, and each test fills a
// result, passes it to a merge operation and reads the caches back. Starting values and result
// values mostly differ, so that a skipped or misordered merge shows up as a wrong number. The
// merges return nothing that the tests use, so the cached state is the sole evidence.
PlayerItem Item(const std::string& id, int amount) {
    PlayerItem item;
    item.id = id;
    item.playerId = "p1";
    item.dataId = "SWORD";
    item.amount = amount;
    return item;
}

// No id is set here: the tests look balances up by player id and data id joined with an
// underscore, as in "p1_GOLD". Items differ, being cached under the id they are given.
PlayerCurrency Currency(const std::string& dataId, int amount) {
    PlayerCurrency currency;
    currency.playerId = "p1";
    currency.dataId = dataId;
    currency.amount = amount;
    return currency;
}

PlayerStamina Stamina(int amount) {
    PlayerStamina stamina;
    stamina.playerId = "p1";
    stamina.dataId = "STAGE_STAMINA";
    stamina.amount = amount;
    return stamina;
}

/// Item id to amount, as cached.
std::map<std::string, int> CachedItems() {
    // Amounts are copied into a sorted map, so a comparison covers missing and surplus items alike
    // and doesn't depend on the cache's own order.
    std::map<std::string, int> items;
    for (const auto& [id, item] : PlayerItem::DataMap()) {
        items[id] = item->amount;
    }
    return items;
}

class ResultMerge : public ::testing::Test {
protected:
    // Runs after the clientState member is constructed, so these records go into caches that are
    // already empty. No unlock or clear record is added, which lets tests treat the presence of
    // one as the work of a merge.
    ResultMerge() {
        Player player;
        player.id = "p1";
        player.profileName = "Ann";
        player.loginToken = "token";
        player.exp = 10;
        Player::SetCurrentPlayer(std::make_shared<Player>(player));
        PlayerItem::SetDataRange({Item("a", 1), Item("b", 2), Item("c", 3)});
        PlayerCurrency::SetDataRange({Currency("GOLD", 500), Currency("GEM", 20)});
        PlayerStamina::SetData(Stamina(30));
    }

    // A fresh client state for each test: empty caches, nobody signed in.
    ClientState clientState;
};

TEST_F(ResultMerge, ItemResultsCreateThenUpdateThenDeleteThenUnlockAndStoreTheBalances) {
    ItemResult result;
    result.createItems = {Item("d", 1), Item("e", 1)};
    // "a" appears twice on purpose: it goes from 1 to 5 and then to 7, so the list has to be
    // applied front to back.
    result.updateItems = {Item("a", 5), Item("b", 4), Item("a", 7)};
    // Three cases: "c" was cached before, "e" is created by this same result, and "not-cached"
    // matches nothing and has to be harmless.
    result.deleteItemIds = {"c", "e", "not-cached"};
    result.updateCurrencies = {Currency("GOLD", 0)};

    GameInstance::OnGameServiceItemResult(result);

    // Starting from a=1, b=2, c=3, creation adds d and e, updates give a=7 and b=4, and deletion
    // removes c and e. Were deletions applied before creations, "e" would survive.
    EXPECT_EQ(CachedItems(), (std::map<std::string, int>{{"a", 7}, {"b", 4}, {"d", 1}}))
        << "the last update of an id holds; an item created and deleted in one result is gone";
    EXPECT_EQ(PlayerCurrency::FindData("p1_GOLD")->amount, 0)
        << "the balances after the price come with the items";
    EXPECT_EQ(PlayerCurrency::FindData("p1_GEM")->amount, 20);
    EXPECT_NE(PlayerUnlockItem::TryGetData("p1", "SWORD"), nullptr)
        << "a created item marks its kind as owned";
}

TEST_F(ResultMerge, AStartedStageLeavesTheChargedStamina) {
    StartStageResult result;
    // The stamina in the result is the balance left, not the cost: the cached 30 becomes 25, not
    // 5.
    result.stamina = Stamina(25);
    result.session = "s1";
    GameInstance::OnGameServiceStartStageResult(result);
    EXPECT_EQ(PlayerStamina::FindData("p1_STAGE_STAMINA")->amount, 25);
}

TEST_F(ResultMerge, AFinishedStageUpdatesPlayerCurrenciesItemsAndClears) {
    FinishStageResult result;
    // This is a copy, so raising exp on the next line leaves the cached player at 10 until the
    // merge runs.
    result.player = *Player::CurrentPlayer();
    result.player->exp = 60;
    result.updateCurrencies = {Currency("GOLD", 650)};
    result.createItems = {Item("drop", 1)};
    // "drop" is created with 1 and updated to 2 in the same result. If updates ran first, the
    // creation would put it back to 1.
    result.updateItems = {Item("a", 1), Item("drop", 2)};
    result.deleteItemIds = {"b"};
    PlayerClearStage clear;
    clear.playerId = "p1";
    clear.dataId = "STAGE_1";
    clear.bestRating = 2;
    result.clearStage = clear;

    GameInstance::OnGameServiceFinishStageResult(result);

    // The fatal form stops the test here, before the lines below dereference the pointer.
    ASSERT_NE(Player::CurrentPlayer(), nullptr);
    EXPECT_EQ(Player::CurrentPlayer()->exp, 60);
    EXPECT_EQ(Player::CurrentPlayer()->loginToken, "token");
    EXPECT_EQ(PlayerCurrency::FindData("p1_GOLD")->amount, 650);
    EXPECT_EQ(PlayerCurrency::FindData("p1_GEM")->amount, 20);
    EXPECT_EQ(CachedItems(), (std::map<std::string, int>{{"a", 1}, {"c", 3}, {"drop", 2}}))
        << "updates come after creations";
    ASSERT_NE(PlayerClearStage::FindData("p1_STAGE_1"), nullptr);
    EXPECT_EQ(PlayerClearStage::FindData("p1_STAGE_1")->bestRating, 2);
    EXPECT_NE(PlayerUnlockItem::TryGetData("p1", "SWORD"), nullptr);
}

TEST_F(ResultMerge, ALostStageChangesNothingButWhatItReports) {
    FinishStageResult lost; // a loss carries no player and no clear record
    GameInstance::OnGameServiceFinishStageResult(lost);
    // An absent player must be skipped; merging a blank one in its place would lose the 10.
    EXPECT_EQ(Player::CurrentPlayer()->exp, 10);
    EXPECT_TRUE(PlayerClearStage::DataMap().empty());
    EXPECT_EQ(CachedItems().size(), 3u);
}

// Each result carries both an error and a payload that would alter something cached, so a merge
// that ignores the error is caught by the checks at the end.
TEST_F(ResultMerge, FailedResultsChangeNothing) {
    const std::string error = "ERROR_INVALID_LOGIN_TOKEN";
    ItemResult items;
    items.error = error;
    items.deleteItemIds = {"a"};
    items.createItems = {Item("z", 1)};
    items.updateCurrencies = {Currency("GOLD", 0)};
    CurrencyResult revived;
    revived.error = error;
    revived.updateCurrencies = {Currency("GEM", 0)};
    StartStageResult start;
    start.error = error;
    start.stamina = Stamina(0);
    FinishStageResult finish;
    finish.error = error;
    finish.player = *Player::CurrentPlayer();
    finish.player->exp = 999;
    finish.deleteItemIds = {"b"};
    PlayerResult named;
    named.error = error;
    named.player = *Player::CurrentPlayer();
    named.player->profileName = "Mallory";
    named.player->exp = 999;
    CurrencyListResult currencies;
    currencies.error = error;
    currencies.list = {Currency("GOLD", 0)};
    AvailableLootBoxListResult boxes;
    boxes.error = error;
    boxes.list = {"BOX"};
    // Set to a value that differs from the failed result's "BOX", so a replacement would be seen.
    GameInstance::AvailableLootBoxes() = {"KEPT"};

    // All the merges run before anything is checked, so the changed value is the clue to the
    // culprit: GEM is touched by the revive result alone, and item "b" by the finished stage
    // alone.
    const std::function<void()> merges[] = {
        [&] { GameInstance::OnGameServiceItemResult(items); },
        [&] { GameInstance::OnGameServiceStartStageResult(start); },
        [&] { GameInstance::OnGameServiceFinishStageResult(finish); },
        [&] { GameInstance::OnGameServiceSetProfileNameResult(named); },
        [&] { GameInstance::OnGameServiceCurrencyListResult(currencies); },
        [&] { GameInstance::OnGameServiceAvailableLootBoxListResult(boxes); },
        [&] { MergeCurrencyResult(revived); },
        [&] { MergeSelectFormationResult(named); },
    };
    for (const auto& merge : merges) {
        merge();
    }
    EXPECT_EQ(CachedItems(), (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 3}}));
    EXPECT_EQ(PlayerStamina::FindData("p1_STAGE_STAMINA")->amount, 30);
    EXPECT_EQ(Player::CurrentPlayer()->exp, 10);
    EXPECT_EQ(Player::CurrentPlayer()->profileName, "Ann");
    EXPECT_EQ(PlayerCurrency::FindData("p1_GOLD")->amount, 500);
    EXPECT_EQ(PlayerCurrency::FindData("p1_GEM")->amount, 20);
    EXPECT_EQ(GameInstance::AvailableLootBoxes(), std::vector<std::string>{"KEPT"});
    // The failed item result tried to create a "SWORD", which would have left an unlock record
    // here.
    EXPECT_TRUE(PlayerUnlockItem::DataMap().empty());
}

TEST_F(ResultMerge, ANewProfileNameChangesOnlyTheNameOfTheSignedInPlayer) {
    PlayerResult result;
    result.player = *Player::CurrentPlayer();
    result.player->profileName = "Annie";
    // A decoy: the service returns a whole player, but the merge may take just the name from it,
    // so exp has to stay 10.
    result.player->exp = 999;
    GameInstance::OnGameServiceSetProfileNameResult(result);
    EXPECT_EQ(Player::CurrentPlayer()->profileName, "Annie");
    EXPECT_EQ(Player::CurrentPlayer()->exp, 10);

    Player::SetCurrentPlayer(nullptr);
    GameInstance::OnGameServiceSetProfileNameResult(result); // nobody signed in: no crash
    // The result still holds a player, and merging it must not sign that player in.
    EXPECT_EQ(Player::CurrentPlayer(), nullptr);
}

TEST_F(ResultMerge, ListsAddAndReplaceButKeepWhatTheyNoLongerHold) {
    ItemListResult items;
    items.list = {Item("a", 9), Item("new", 1)};
    GameInstance::OnGameServiceItemListResult(items);
    // "a" is replaced, "new" is added, and "b" and "c" stay although the list omits them. A list
    // merge therefore never serves to remove items.
    EXPECT_EQ(CachedItems(),
              (std::map<std::string, int>{{"a", 9}, {"b", 2}, {"c", 3}, {"new", 1}}));

    CurrencyListResult currencies;
    currencies.list = {Currency("GOLD", 1)};
    GameInstance::OnGameServiceCurrencyListResult(currencies);
    EXPECT_EQ(PlayerCurrency::FindData("p1_GOLD")->amount, 1);
    EXPECT_EQ(PlayerCurrency::FindData("p1_GEM")->amount, 20);

    StaminaListResult staminas;
    staminas.list = {Stamina(12)};
    GameInstance::OnGameServiceStaminaListResult(staminas);
    EXPECT_EQ(PlayerStamina::FindData("p1_STAGE_STAMINA")->amount, 12);
}

TEST_F(ResultMerge, TheLootBoxListReplacesTheOneBefore) {
    GameInstance::AvailableLootBoxes() = {"OLD", "BOX_A"};
    AvailableLootBoxListResult result;
    result.list = {"BOX_A", "BOX_B"};
    GameInstance::OnGameServiceAvailableLootBoxListResult(result);
    // Unlike the record lists, nothing earlier is kept: "OLD" is gone and "BOX_A" appears once, in
    // the order of the result.
    EXPECT_EQ(GameInstance::AvailableLootBoxes(), (std::vector<std::string>{"BOX_A", "BOX_B"}));
}

} // namespace
} // namespace qelmo
