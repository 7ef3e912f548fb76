// Merging what a service result reports into the client caches, the one way every client of
// the service does it (the player's actions, the game instance and the service console).
// Records are added or replaced by id; a record leaves a cache only when a result lists it
// as deleted, so a list result never drops records the list no longer holds. A failed
// result changes nothing. Which result a caller merges, and when, stays with the caller.
#pragma once

#include "service/GameServiceResult.hpp"

#include <memory>
#include <vector>

namespace qelmo {

/// Every item created marks its kind as owned, as the store does when it writes the item;
/// a kind owned before keeps its record.
inline void MergeUnlocks(const std::vector<PlayerItem>& createdItems) {
    for (const PlayerItem& item : createdItems) {
        if (PlayerUnlockItem::TryGetData(item.playerId, item.dataId)) {
            continue;
        }
        PlayerUnlockItem unlock;
        unlock.playerId = item.playerId;
        unlock.dataId = item.dataId;
        PlayerUnlockItem::SetData(unlock);
    }
}

/// The items of an upgrade, a sale, a change of equipment or a loot box, new, changed and
/// deleted in that order, the kinds they unlock, and the balances after the price.
inline void MergeItemResult(const ItemResult& result) {
    if (!result.Success()) {
        return;
    }
    PlayerItem::SetDataRange(result.createItems);
    PlayerItem::SetDataRange(result.updateItems);
    PlayerItem::RemoveDataRange(result.deleteItemIds);
    MergeUnlocks(result.createItems);
    PlayerCurrency::SetDataRange(result.updateCurrencies);
}

/// The stamina balance after the stage's charge.
inline void MergeStartStageResult(const StartStageResult& result) {
    if (result.Success() && result.stamina) {
        PlayerStamina::SetData(*result.stamina);
    }
}

/// Player, stamina, currencies, items (new, changed, deleted), the kinds they unlock and the
/// stage clear, in that order.
inline void MergeFinishStageResult(const FinishStageResult& result) {
    if (!result.Success()) {
        return;
    }
    if (result.player) {
        Player::SetData(*result.player);
    }
    if (result.stamina) {
        PlayerStamina::SetData(*result.stamina);
    }
    PlayerCurrency::SetDataRange(result.updateCurrencies);
    PlayerItem::SetDataRange(result.createItems);
    PlayerItem::SetDataRange(result.updateItems);
    PlayerItem::RemoveDataRange(result.deleteItemIds);
    MergeUnlocks(result.createItems);
    if (result.clearStage) {
        PlayerClearStage::SetData(*result.clearStage);
    }
}

/// The hard-currency balance after a revive.
inline void MergeCurrencyResult(const CurrencyResult& result) {
    if (result.Success()) {
        PlayerCurrency::SetDataRange(result.updateCurrencies);
    }
}

/// A chosen battle formation comes back as the whole player record, which becomes the
/// current player.
inline void MergeSelectFormationResult(const PlayerResult& result) {
    if (result.Success() && result.player) {
        Player::SetCurrentPlayer(std::make_shared<Player>(*result.player));
    }
}

/// Only the signed-in player's name changes; nothing happens when nobody is signed in.
inline void MergeProfileNameResult(const PlayerResult& result) {
    if (!result.Success() || !result.player) {
        return;
    }
    if (std::shared_ptr<Player> current = Player::CurrentPlayer()) {
        current->profileName = result.player->profileName;
    }
}

// The player's record lists. Helper and friend lists are not records of the signed-in
// player and have no cache, hence no overload here.
inline void MergeListResult(const AuthListResult& result) {
    if (result.Success()) {
        PlayerAuth::SetDataRange(result.list);
    }
}
inline void MergeListResult(const CurrencyListResult& result) {
    if (result.Success()) {
        PlayerCurrency::SetDataRange(result.list);
    }
}
inline void MergeListResult(const FormationListResult& result) {
    if (result.Success()) {
        PlayerFormation::SetDataRange(result.list);
    }
}
inline void MergeListResult(const ItemListResult& result) {
    if (result.Success()) {
        PlayerItem::SetDataRange(result.list);
    }
}
inline void MergeListResult(const StaminaListResult& result) {
    if (result.Success()) {
        PlayerStamina::SetDataRange(result.list);
    }
}
inline void MergeListResult(const UnlockItemListResult& result) {
    if (result.Success()) {
        PlayerUnlockItem::SetDataRange(result.list);
    }
}
inline void MergeListResult(const ClearStageListResult& result) {
    if (result.Success()) {
        PlayerClearStage::SetDataRange(result.list);
    }
}

} // namespace qelmo
