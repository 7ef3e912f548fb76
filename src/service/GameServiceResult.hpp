// The results of the game service's operations. A result carries copies of the records it
// reports, which the receiver may keep or change; every list is present (empty when there
// is nothing to report). `error` is empty on success, else one of GameServiceErrorCode.
#pragma once

#include "player/Player.hpp"
#include "player/PlayerAuth.hpp"
#include "player/PlayerClearStage.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerLootBoxPull.hpp"
#include "player/PlayerStamina.hpp"
#include "player/PlayerUnlockItem.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qelmo {

struct GameServiceResult {
    std::string error;
    bool Success() const { return error.empty(); }
};

struct ServiceTimeResult : GameServiceResult {
    std::int64_t serviceTime = 0; // service clock, milliseconds
};

struct PlayerResult : GameServiceResult {
    std::optional<Player> player;
};

struct StartStageResult : GameServiceResult {
    std::optional<PlayerStamina> stamina; // the balance after the charge
    std::string session;
};

struct FinishStageResult : PlayerResult {
    std::int32_t rating = 0;
    std::int32_t rewardPlayerExp = 0;
    std::int32_t rewardCharacterExp = 0;
    std::int32_t rewardSoftCurrency = 0;
    /// The first win's extra pay; 0 on later wins.
    std::int32_t firstClearSoftCurrency = 0;
    std::int32_t firstClearHardCurrency = 0;
    std::vector<PlayerItem> rewardItems; // every record a drop touched, for display
    /// The stage stamina, when the win's level-up refilled it.
    std::optional<PlayerStamina> stamina;
    std::vector<PlayerCurrency> updateCurrencies;
    std::vector<PlayerItem> createItems;
    std::vector<PlayerItem> updateItems;
    std::vector<std::string> deleteItemIds;
    std::optional<PlayerClearStage> clearStage;
};

struct CurrencyResult : GameServiceResult {
    std::vector<PlayerCurrency> updateCurrencies;
};

struct ItemResult : GameServiceResult {
    std::vector<PlayerCurrency> updateCurrencies;
    std::vector<PlayerItem> createItems;
    std::vector<PlayerItem> updateItems; // an id may repeat; the last occurrence holds
    std::vector<std::string> deleteItemIds;
};

template <class Record> struct ListResult : GameServiceResult { std::vector<Record> list; };

using AuthListResult = ListResult<PlayerAuth>;
using ItemListResult = ListResult<PlayerItem>;
using CurrencyListResult = ListResult<PlayerCurrency>;
using StaminaListResult = ListResult<PlayerStamina>;
using FormationListResult = ListResult<PlayerFormation>;
using UnlockItemListResult = ListResult<PlayerUnlockItem>;
using ClearStageListResult = ListResult<PlayerClearStage>;
using AvailableLootBoxListResult = ListResult<std::string>; // loot box definition ids
using FriendListResult = ListResult<Player>;
using LootBoxPullListResult = ListResult<PlayerLootBoxPull>; // newest first

} // namespace qelmo
