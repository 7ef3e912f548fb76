/*
 * Resolves stamina records against the game database and reads the current player's cached balance
 * of the stamina that the database names for stages.
 */
#include "player/PlayerStamina.hpp"

#include "definitions/GameDatabase.hpp"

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

// Compares the stored amount as it is, adding no recovery over time; an uncached balance fails
// even for 0.
bool PlayerStamina::HaveEnoughStageStamina(std::int32_t required) {
    const auto balance = StageStamina();
    return balance != nullptr && balance->amount >= required;
}

} // namespace qelmo
