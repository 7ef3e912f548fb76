// One slot of one of the player's team formations and the character item standing in it.
#pragma once

#include "player/BasePlayerData.hpp"
#include "player/PlayerDataCache.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace qelmo {

struct Formation;

struct PlayerFormation : BasePlayerData, PlayerDataCache<PlayerFormation> {
    std::string playerId;
    std::string dataId;        // formation definition id
    std::int32_t position = 0; // slot number, from 0
    std::string itemId;        // the character item in the slot; empty when the slot is empty

    /// Composite id: player id "_" formation id "_" position.
    static std::string GetId(const std::string& playerId, const std::string& dataId,
                             std::int32_t position) {
        return playerId + "_" + dataId + "_" + std::to_string(position);
    }
    std::string Id() const { return GetId(playerId, dataId, position); }

    PlayerFormation Clone() const { return *this; }

    /// The registered definition under `dataId`; none without a database or when unknown.
    const Formation* FormationData() const;

    static std::shared_ptr<PlayerFormation>
    TryGetData(const std::string& playerId, const std::string& dataId, std::int32_t position) {
        return FindData(GetId(playerId, dataId, position));
    }
    static std::shared_ptr<PlayerFormation> TryGetData(const std::string& dataId,
                                                       std::int32_t position) {
        return TryGetData(CurrentPlayerId(), dataId, position);
    }

    /// Whether any cached slot, of any formation, holds the item: a character in any team
    /// cannot be sold or fed to another item.
    static bool ContainsDataWithItemId(const std::string& itemId);
};

} // namespace qelmo
