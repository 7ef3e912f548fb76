/*
 * Finds the signed-in player's stage stamina through the database and the cache, and works out how
 * long it needs to reach a required amount. The wait is calculated from the stored balance and
 * recovery time; the record itself is not changed.
 */
#include "player/PlayerStamina.hpp"

#include "definitions/GameDatabase.hpp"
#include "definitions/Stamina.hpp"
#include "player/Player.hpp"

#include <algorithm>

namespace qelmo {

const Stamina* PlayerStamina::StaminaData() const {
    const qelmo::GameDatabase* database = GameDatabase();
    if (database == nullptr || dataId.empty()) {
        return nullptr;
    }
    return database->staminasById.Find(dataId);
}

std::shared_ptr<PlayerStamina> PlayerStamina::StageStamina() {
    const qelmo::GameDatabase* database = GameDatabase();
    return database == nullptr ? nullptr : TryGetData(database->stageStamina.id);
}

bool PlayerStamina::HaveEnoughStageStamina(std::int32_t required) {
    const auto balance = StageStamina();
    return balance != nullptr && balance->amount >= required;
}

std::optional<std::int64_t> PlayerStamina::MillisecondsUntilStageStamina(std::int32_t required,
                                                                         std::int64_t now) {
    const qelmo::GameDatabase* database = GameDatabase();
    const auto balance = StageStamina();
    if (database == nullptr || balance == nullptr) {
        return std::nullopt;
    }
    // Tested before the cap, so a balance above the maximum still pays for a cost above it.
    if (balance->amount >= required) {
        return 0;
    }
    const Stamina& stamina = database->stageStamina;
    const std::shared_ptr<Player> player = Player::CurrentPlayer();
    // The cap grows from the player's level; without a cached player level 1 is used.
    const int maximum =
        stamina.maxAmountTable.Calculate(player ? player->Level() : 1, database->playerMaxLevel);
    const std::int64_t period = UnitMilliseconds(stamina.recoverUnit) * stamina.recoverDuration;
    if (required > maximum || period <= 0) {
        return std::nullopt;
    }
    // Points come one period after another from the recovery time on.
    const std::int64_t readyAt =
        balance->recoveredTime + std::int64_t{required - balance->amount} * period;
    // With 3 points, 5 required, a period of 1000 and a recovery time of 5000, the points are
    // ready at 7000, so at 6500 the wait is 500. A moment already past gives 0.
    return std::max<std::int64_t>(0, readyAt - now);
}

} // namespace qelmo
