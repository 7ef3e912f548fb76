// Loot boxes: the list on offer, and opening one (charging a pack's price, then drawing
// the pack's rewards one by one, each granted before the next is drawn so later draws
// stack onto earlier ones), and the pull history every opening adds to. The draws use the
// service's own loot-box random source.
#include "definitions/GameDatabase.hpp"
#include "definitions/LootBox.hpp"
#include "service/GameServiceErrorCode.hpp"
#include "service/GeneratedId.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/rules/RuleFailure.hpp"
#include "service/store/DbRecords.hpp"
#include "service/store/PullRewardsText.hpp"

namespace qelmo {

void SQLiteGameService::DoOpenLootBox(const std::string& playerId, const std::string& loginToken,
                                      const std::string& lootBoxDataId, std::int32_t packIndex,
                                      const ResultCallback<ItemResult>& onFinish) {
    const auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    const LootBox* lootBox = Database().lootBoxesById.Find(lootBoxDataId);
    // A box with nothing to buy or nothing to draw is refused before anything is charged.
    if (lootBox == nullptr || lootBox->lootboxPacks.empty() || lootBox->lootboxRewards.empty()) {
        onFinish(RuleFailure<ItemResult>(GameServiceErrorCode::INVALID_LOOT_BOX_DATA));
        return;
    }
    PlayerCurrency softBalance = GetCurrency(player->id, Database().softCurrency.id);
    PlayerCurrency hardBalance = GetCurrency(player->id, Database().hardCurrency.id);
    const auto& packs = lootBox->lootboxPacks;
    const bool packExists = packIndex >= 0 && static_cast<std::size_t>(packIndex) < packs.size();
    const LootBoxPack& pack = packs[packExists ? static_cast<std::size_t>(packIndex) : 0];
    const bool paysHard = lootBox->requirementType == LootBoxRequirementType::RequireHardCurrency;
    PlayerCurrency& balance = paysHard ? hardBalance : softBalance;
    if (balance.amount < pack.price) {
        onFinish(RuleFailure<ItemResult>(paysHard
                                             ? GameServiceErrorCode::NOT_ENOUGH_HARD_CURRENCY
                                             : GameServiceErrorCode::NOT_ENOUGH_SOFT_CURRENCY));
        return;
    }
    balance.amount -= pack.price;
    UpdateCurrencyAmount(balance);
    ItemResult result;
    result.updateCurrencies.push_back(balance);
    PlayerLootBoxPull pull;
    pull.id = NewGeneratedId();
    pull.playerId = player->id;
    pull.dataId = lootBox->Id();
    pull.packIndex = packExists ? packIndex : 0;
    pull.price = pack.price;
    pull.currencyId = balance.dataId;
    pull.openedTime = ServiceNow();
    for (int draw = 0; draw < pack.openAmount; ++draw) {
        const LootBoxReward* reward = lootBox->RandomReward(lootBoxRandom);
        std::vector<PlayerItem> createItems;
        std::vector<PlayerItem> updateItems;
        // A reward without a known item plans nothing: that draw is lost.
        if (reward == nullptr || !AddItems(player->id, reward->Id(), reward->rewardItem.amount,
                                           createItems, updateItems)) {
            continue;
        }
        WriteGrant(createItems, updateItems);
        pull.rewards.push_back({reward->Id(), reward->rewardItem.amount});
        result.createItems.insert(result.createItems.end(), createItems.begin(), createItems.end());
        result.updateItems.insert(result.updateItems.end(), updateItems.begin(), updateItems.end());
    }
    InsertLootBoxPull(pull);
    onFinish(result);
}

// The id must be set by the caller. The rewards are turned into text by PullRewardsText to fit a
// single column.
void SQLiteGameService::InsertLootBoxPull(const PlayerLootBoxPull& pull) {
    Store().ExecuteNonQuery(
        "INSERT INTO playerLootBoxPull (id, playerId, dataId, packIndex, price, currencyId, "
        "openedTime, rewards) VALUES (@id, @playerId, @dataId, @packIndex, @price, @currencyId, "
        "@openedTime, @rewards)",
        {{"@id", pull.id},
         {"@playerId", pull.playerId},
         {"@dataId", pull.dataId},
         {"@packIndex", pull.packIndex},
         {"@price", pull.price},
         {"@currencyId", pull.currencyId},
         {"@openedTime", pull.openedTime},
         {"@rewards", PullRewardsText::Write(pull.rewards)}});
}

void SQLiteGameService::DoGetLootBoxPullList(
    const std::string& playerId, const std::string& loginToken,
    const ResultCallback<LootBoxPullListResult>& onFinish) {
    if (!SignedInPlayer(playerId, loginToken, onFinish)) {
        return;
    }
    LootBoxPullListResult result;
    // Opened in the same millisecond: the later insert is the newer pull.
    auto reader = Store().ExecuteReader("SELECT * FROM playerLootBoxPull WHERE playerId=@playerId "
                                        "ORDER BY openedTime DESC, rowid DESC",
                                        {{"@playerId", playerId}});
    result.list = DbRecords::ReadAll<PlayerLootBoxPull>(reader, DbRecords::ToPlayerLootBoxPull);
    onFinish(result);
}

// Needs no token and has no failure case, as nothing here depends on a player.
void SQLiteGameService::DoGetAvailableLootBoxList(
    const ResultCallback<AvailableLootBoxListResult>& onFinish) {
    AvailableLootBoxListResult result;
    // Only the ids are returned, and boxes are not filtered. One without packs or rewards is
    // listed too and is refused when it is opened.
    for (const auto& [id, lootBox] : Database().lootBoxesById) {
        result.list.push_back(id);
    }
    onFinish(result);
}

} // namespace qelmo
