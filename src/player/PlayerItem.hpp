// One owned character or piece of equipment as stored: its definition id, units, experience
// and the character that wears it. Computed members (level, stats, prices, permissions)
// read the shared game database and the other client caches.
#pragma once

#include "player/BasePlayerData.hpp"
#include "player/PlayerDataCache.hpp"

#include <cstdint>
#include <string>

namespace qelmo {

struct PlayerItem : BasePlayerData, PlayerDataCache<PlayerItem> {
    std::string id;
    std::string playerId;
    std::string dataId;
    std::int32_t amount = 1;
    std::int32_t exp = 0;
    std::string equipItemId;   // the wearing character's item id; empty when not worn
    std::string equipPosition; // empty when not worn

    const std::string& Id() const { return id; }

    /// A copy of the stored fields.
    PlayerItem Clone() const;
};

} // namespace qelmo
