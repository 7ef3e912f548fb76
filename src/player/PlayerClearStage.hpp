// A stage the player has cleared, with the best rating reached (1 to 3).
#pragma once

#include "player/BasePlayerData.hpp"
#include "player/PlayerDataCache.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace qelmo {

struct PlayerClearStage : BasePlayerData, PlayerDataCache<PlayerClearStage> {
    std::string playerId;
    std::string dataId;
    std::int32_t bestRating = 0;

    /// Composite id: player id "_" definition id.
    static std::string GetId(const std::string& playerId, const std::string& dataId) {
        return playerId + "_" + dataId;
    }
    std::string Id() const { return GetId(playerId, dataId); }

    PlayerClearStage Clone() const { return *this; }

    static std::shared_ptr<PlayerClearStage> TryGetData(const std::string& playerId,
                                                        const std::string& dataId) {
        return FindData(GetId(playerId, dataId));
    }
    static std::shared_ptr<PlayerClearStage> TryGetData(const std::string& dataId) {
        return TryGetData(CurrentPlayerId(), dataId);
    }
};

} // namespace qelmo
