// Loot boxes: the list on offer, and opening one (charging a pack's price, then drawing
// the pack's rewards one by one, each granted before the next is drawn so later draws
// stack onto earlier ones). The draws use the service's own loot-box random source.
#include "definitions/GameDatabase.hpp"
#include "definitions/LootBox.hpp"
#include "service/GameServiceErrorCode.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/rules/RuleFailure.hpp"

namespace qelmo {

void SQLiteGameService::DoOpenLootBox(const std::string& playerId, const std::string& loginToken,
                                      const std::string& lootBoxDataId, std::int32_t packIndex,
                                      const ResultCallback<ItemResult>& onFinish) {
    const auto player = GetPlayerByLoginToken(playerId, loginToken);
    if (!player) {
        onFinish(RuleFailure<ItemResult>(GameServiceErrorCode::INVALID_LOGIN_TOKEN));
        return;
    }
    const LootBox* lootBox = Database().LootBoxes.Find(lootBoxDataId);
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
        result.createItems.insert(result.createItems.end(), createItems.begin(), createItems.end());
        result.updateItems.insert(result.updateItems.end(), updateItems.begin(), updateItems.end());
    }
    onFinish(result);
}

void SQLiteGameService::DoGetAvailableLootBoxList(
    const ResultCallback<AvailableLootBoxListResult>& onFinish) {
    AvailableLootBoxListResult result;
    for (const auto& [id, lootBox] : Database().LootBoxes) {
        result.list.push_back(id);
    }
    onFinish(result);
}

} // namespace qelmo
