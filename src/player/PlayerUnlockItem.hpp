// An item definition the player has owned at least once.
#pragma once

#include "player/BasePlayerData.hpp"
#include "player/PlayerDataCache.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace qelmo {

class BaseItem;

struct PlayerUnlockItem : BasePlayerData, PlayerDataCache<PlayerUnlockItem> {
    std::string playerId;
    std::string dataId;
    std::int32_t amount = 0;

    /// Composite id: player id "_" definition id.
    static std::string GetId(const std::string& playerId, const std::string& dataId) {
        return playerId + "_" + dataId;
    }
    std::string Id() const { return GetId(playerId, dataId); }

    PlayerUnlockItem Clone() const { return *this; }

    static std::shared_ptr<PlayerUnlockItem> TryGetData(const std::string& playerId,
                                                        const std::string& dataId) {
        return FindData(GetId(playerId, dataId));
    }
    static std::shared_ptr<PlayerUnlockItem> TryGetData(const std::string& dataId) {
        return TryGetData(CurrentPlayerId(), dataId);
    }

    /// Whether the player has owned the item definition (its record is cached).
    static bool IsUnlock(const std::string& playerId, const BaseItem& itemData);
    static bool IsUnlock(const BaseItem& itemData) { return IsUnlock(CurrentPlayerId(), itemData); }
};

} // namespace qelmo
