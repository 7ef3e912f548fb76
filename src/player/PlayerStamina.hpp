// A player's balance of one stamina and the service-clock time (milliseconds) from which
// its next recovery is counted; and the signed-in player's stage stamina.
#pragma once

#include "player/BasePlayerData.hpp"
#include "player/PlayerDataCache.hpp"

#include <cstdint>
#include <memory>
#include <optional>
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
    /// How long, at the service time `now`, until the cached stage stamina recovers to
    /// `required` by the stamina rules: 0 when it holds it; none when it never will (the
    /// cost is above the cap, nothing recovers, or nothing is cached).
    static std::optional<std::int64_t> MillisecondsUntilStageStamina(std::int32_t required,
                                                                     std::int64_t now);
};

} // namespace qelmo
