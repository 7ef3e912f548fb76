// Item upgrades: levelling an item up by feeding it other items, evolving an item at its
// maximum level, and selling items. All three pick records from a request, consume units
// of them and pay or charge soft currency, writing nothing unless every check passed.
//
// Which records a request may use is decided here from the store alone (a formation slot
// holding the item, a character of the player wearing it), so a stale or empty client cache
// can never consume a team member or worn equipment. The client's side of the service
// leaves out what its own caches show in use before the request gets here.
#include "definitions/GameDatabase.hpp"
#include "service/GameServiceErrorCode.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/rules/RuleFailure.hpp"
#include "service/rules/SaturatedInt32.hpp"
#include "service/store/DbRecords.hpp"

#include <algorithm>
#include <limits>

namespace qelmo {

bool SQLiteGameService::IsInUseInStore(const PlayerItem& item) {
    const std::int64_t slots = Store().ExecuteScalar(
        "SELECT COUNT(*) FROM playerFormation WHERE playerId=@playerId AND itemId=@itemId",
        {{"@playerId", item.playerId}, {"@itemId", item.id}});
    if (slots > 0) {
        return true;
    }
    if (item.equipItemId.empty()) {
        return false;
    }
    const auto wearer = GetPlayerItemById(item.equipItemId);
    return wearer && wearer->playerId == item.playerId;
}

std::vector<RequestedItem> SQLiteGameService::PickItems(const std::string& playerId,
                                                        const ItemAmounts& request,
                                                        const std::string& targetItemId) {
    std::vector<RequestedItem> picked;
    for (const auto& [id, count] : request) {
        // The item being upgraded is never its own material; counts below 1 ask nothing.
        if (count < 1 || id == targetItemId) {
            continue;
        }
        auto record = GetPlayerItemById(id);
        if (!record || record->playerId != playerId || IsInUseInStore(*record)) {
            continue;
        }
        picked.push_back({std::move(*record), count});
    }
    return picked;
}

void SQLiteGameService::CommitItemChanges(PlayerCurrency& balance, ItemConsumption& changes,
                                          ItemResult& result) {
    UpdateCurrencyAmount(balance);
    for (const PlayerItem& item : changes.updateItems) {
        UpdatePlayerItem(item);
    }
    for (const std::string& id : changes.deleteItemIds) {
        Store().ExecuteNonQuery("DELETE FROM playerItem WHERE id=@id", {{"@id", id}});
    }
    result.updateCurrencies.push_back(balance);
    result.updateItems = std::move(changes.updateItems);
    result.deleteItemIds = std::move(changes.deleteItemIds);
    // A consumed character drops what it wore, so no equipment is left worn by nobody.
    for (const std::string& id : result.deleteItemIds) {
        TakeOffEverythingWornBy(balance.playerId, id, result.updateItems);
    }
}

void SQLiteGameService::TakeOffEverythingWornBy(const std::string& playerId,
                                                const std::string& characterId,
                                                std::vector<PlayerItem>& updateItems) {
    auto reader = Store().ExecuteReader(
        "SELECT * FROM playerItem WHERE playerId=@playerId AND equipItemId=@equipItemId "
        "ORDER BY rowid",
        {{"@playerId", playerId}, {"@equipItemId", characterId}});
    while (reader.Read()) {
        PlayerItem equipment = DbRecords::ToPlayerItem(reader);
        equipment.equipItemId.clear();
        equipment.equipPosition.clear();
        WriteEquipLink(equipment);
        updateItems.push_back(std::move(equipment));
    }
}

void SQLiteGameService::DoLevelUpItem(const std::string& playerId, const std::string& loginToken,
                                      const std::string& itemId, const ItemAmounts& materials,
                                      const ResultCallback<ItemResult>& onFinish) {
    const auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    const auto item = GetPlayerItemById(itemId);
    if (!item || item->playerId != player->id) {
        onFinish(RuleFailure<ItemResult>(GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA));
        return;
    }
    PlayerCurrency balance = GetCurrency(player->id, Database().softCurrency.id);
    const std::int64_t price = item->LevelUpPrice();
    std::vector<RequestedItem> picked = PickItems(player->id, materials, item->id);
    ItemConsumption changes;
    std::int64_t cost = 0;
    std::int64_t experience = 0;
    for (RequestedItem& material : picked) {
        const std::int32_t units = std::min(material.record.amount, material.count);
        cost += price * units;
        experience += std::int64_t{units} * material.record.RewardExp();
        changes.Consume(material.record, units);
    }
    if (balance.amount < cost) {
        onFinish(RuleFailure<ItemResult>(GameServiceErrorCode::NOT_ENOUGH_SOFT_CURRENCY));
        return;
    }
    balance.amount = SaturatedInt32(balance.amount - cost);
    // Experience past the maximum level is kept; the level derived from it stops there.
    const std::int32_t increase = SaturatedInt32(std::min<std::int64_t>(
        experience, std::int64_t{std::numeric_limits<std::int32_t>::max()} - item->exp));
    changes.updateItems.push_back(item->CreateLevelUpItem(increase));
    ItemResult result;
    CommitItemChanges(balance, changes, result);
    onFinish(result);
}

void SQLiteGameService::DoEvolveItem(const std::string& playerId, const std::string& loginToken,
                                     const std::string& itemId, const ItemAmounts& materials,
                                     const ResultCallback<ItemResult>& onFinish) {
    const auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    const auto item = GetPlayerItemById(itemId);
    if (!item || item->playerId != player->id) {
        onFinish(RuleFailure<ItemResult>(GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA));
        return;
    }
    if (!item->CanEvolve()) {
        onFinish(RuleFailure<ItemResult>(GameServiceErrorCode::CANNOT_EVOLVE));
        return;
    }
    PlayerCurrency balance = GetCurrency(player->id, Database().softCurrency.id);
    const std::int32_t price = item->EvolvePrice();
    const auto required = item->EvolveMaterials();
    std::vector<RequestedItem> picked = PickItems(player->id, materials, item->id);
    ItemConsumption changes;
    bool materialsShort = false;
    for (const auto& [dataId, needed] : required) {
        std::int32_t stillNeeded = needed;
        for (RequestedItem& material : picked) {
            if (stillNeeded <= 0) {
                break;
            }
            if (material.record.dataId != dataId) {
                continue;
            }
            const std::int32_t units =
                std::min({material.count, material.record.amount, stillNeeded});
            if (units > 0) {
                changes.Consume(material.record, units);
                stillNeeded -= units;
            }
        }
        if (stillNeeded > 0) {
            materialsShort = true;
            break;
        }
    }
    // A shortage of money is reported before a shortage of materials.
    if (balance.amount < price) {
        onFinish(RuleFailure<ItemResult>(GameServiceErrorCode::NOT_ENOUGH_SOFT_CURRENCY));
        return;
    }
    if (materialsShort) {
        onFinish(RuleFailure<ItemResult>(GameServiceErrorCode::NOT_ENOUGH_ITEMS));
        return;
    }
    balance.amount -= price;
    changes.updateItems.push_back(item->CreateEvolveItem());
    ItemResult result;
    CommitItemChanges(balance, changes, result);
    onFinish(result);
}

void SQLiteGameService::DoSellItems(const std::string& playerId, const std::string& loginToken,
                                    const ItemAmounts& items,
                                    const ResultCallback<ItemResult>& onFinish) {
    const auto player = SignedInPlayer(playerId, loginToken, onFinish);
    if (!player) {
        return;
    }
    PlayerCurrency balance = GetCurrency(player->id, Database().softCurrency.id);
    std::vector<RequestedItem> picked = PickItems(player->id, items, {});
    ItemConsumption changes;
    std::int64_t income = 0;
    for (RequestedItem& sale : picked) {
        const std::int32_t units = std::min(sale.record.amount, sale.count);
        income += std::int64_t{units} * sale.record.SellPrice();
        changes.Consume(sale.record, units);
    }
    // The balance is written even when nothing was sold.
    balance.amount = SaturatedInt32(balance.amount + income);
    ItemResult result;
    CommitItemChanges(balance, changes, result);
    onFinish(result);
}

} // namespace qelmo
