// A stage the player has cleared, with the best rating reached (1 to 3), and the rule that
// tells which stages the player may play.
#pragma once

#include "player/BasePlayerData.hpp"
#include "player/PlayerDataCache.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace qelmo {

class BaseStage;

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

    /// A stage is open when it is a start stage of the database or a stage the player has
    /// cleared lists it among the stages it unlocks. Clearing a stage does not by itself
    /// keep that stage open. Locked without a database.
    static bool IsUnlock(const std::string& playerId, const BaseStage& checkStage);
    static bool IsUnlock(const BaseStage& checkStage) {
        return IsUnlock(CurrentPlayerId(), checkStage);
    }
};

} // namespace qelmo
