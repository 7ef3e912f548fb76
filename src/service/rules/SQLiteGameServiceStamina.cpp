// Stage stamina: its cap at the player's level, recovery with the service clock and
// charging. Recovery is lazy: it is applied when the player signs in, before and after a
// charge and when an account is made, never on a timer.
#include "definitions/GameDatabase.hpp"
#include "definitions/ILevel.hpp"
#include "definitions/Stamina.hpp"
#include "platform/SaturatedInt64.hpp"
#include "service/SQLiteGameService.hpp"

#include <algorithm>

namespace qelmo {

int SQLiteGameService::PlayerLevel(const Player& player) const {
    const GameDatabase& database = Database();
    const Int32Attribute* expTable = database.playerExpTable ? &*database.playerExpTable : nullptr;
    return CalculateLevel(expTable, database.playerMaxLevel, player.exp).level;
}

int SQLiteGameService::StaminaMaxAmount(const Player& player, const Stamina& staminaTable) const {
    return staminaTable.maxAmountTable.Calculate(PlayerLevel(player), Database().playerMaxLevel);
}

void SQLiteGameService::UpdatePlayerStamina(const Player& player) {
    UpdatePlayerStamina(player, Database().stageStamina);
}

void SQLiteGameService::UpdatePlayerStamina(const Player& player, const Stamina& staminaTable) {
    PlayerStamina stamina = GetStamina(player.id, staminaTable.id);
    if (Recover(StaminaMaxAmount(player, staminaTable), staminaTable, stamina)) {
        UpdateStaminaAmount(stamina);
    }
}

bool SQLiteGameService::Recover(int maxAmount, const Stamina& staminaTable,
                                PlayerStamina& stamina) const {
    if (stamina.amount >= maxAmount) {
        return false;
    }
    const std::int64_t now = ServiceNow();
    const std::int64_t elapsedUnits =
        SaturatedSubtract(now, stamina.recoveredTime) / UnitMilliseconds(staminaTable.recoverUnit);
    const std::int64_t points =
        staminaTable.recoverDuration > 0 ? elapsedUnits / staminaTable.recoverDuration : 0;
    if (points < 1) {
        return false;
    }
    // The part of the elapsed time that did not complete a point is dropped.
    stamina.recoveredTime = now;
    stamina.amount = static_cast<std::int32_t>(
        std::min<std::int64_t>(maxAmount, std::int64_t{stamina.amount} + points));
    return true;
}

std::optional<PlayerStamina> SQLiteGameService::DecreasePlayerStamina(const Player& player,
                                                                      const Stamina& staminaTable,
                                                                      std::int32_t decreaseAmount) {
    PlayerStamina stamina = GetStamina(player.id, staminaTable.id);
    const int maxAmount = StaminaMaxAmount(player, staminaTable);
    // The stored balance decides: recovery due since the last update is not added first.
    if (stamina.amount < decreaseAmount) {
        return std::nullopt;
    }
    // The recovery clock starts when a full balance is first spent.
    if (stamina.amount == maxAmount && stamina.amount - decreaseAmount < maxAmount) {
        stamina.recoveredTime = ServiceNow();
    }
    stamina.amount -= decreaseAmount;
    // The charge and the recovery after it reach the store in one write.
    Recover(maxAmount, staminaTable, stamina);
    UpdateStaminaAmount(stamina);
    return stamina;
}

} // namespace qelmo
