// A player's balance of one stamina and the service-clock time (milliseconds) from which
// its next recovery is counted; and the signed-in player's stage stamina.
#pragma once

#include "player/BasePlayerData.hpp"
#include "player/PlayerDataCache.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace qelmo {

struct Stamina;

struct PlayerStamina : BasePlayerData, PlayerDataCache<PlayerStamina> {
    std::string playerId;
    std::string dataId;
    std::int32_t amount = 0;
    std::int64_t recoveredTime = 0;

    /// Composite id: player id "_" definition id.
    static std::string GetId(const std::string& playerId, const std::string& dataId) {
        return playerId + "_" + dataId;
    }
    std::string Id() const { return GetId(playerId, dataId); }

    PlayerStamina Clone() const { return *this; }

    /// Sets the balance and its recovery time and returns this record.
    PlayerStamina& SetAmount(std::int32_t newAmount, std::int64_t newRecoveredTime) {
        amount = newAmount;
        recoveredTime = newRecoveredTime;
        return *this;
    }

    /// The registered definition under `dataId`; none without a database or when unknown.
    const Stamina* StaminaData() const;

    static std::shared_ptr<PlayerStamina> TryGetData(const std::string& playerId,
                                                     const std::string& dataId) {
        return FindData(GetId(playerId, dataId));
    }
    static std::shared_ptr<PlayerStamina> TryGetData(const std::string& dataId) {
        return TryGetData(CurrentPlayerId(), dataId);
    }

    /// The signed-in player's cached balance of the database's stage stamina; none
    /// without a database or when not cached.
    static std::shared_ptr<PlayerStamina> StageStamina();
    static bool HaveEnoughStageStamina(std::int32_t required);
};

} // namespace qelmo
