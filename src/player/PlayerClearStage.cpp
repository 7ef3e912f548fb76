/*
 * Opens a stage by id, from the database's start list or from the unlock lists of stages the
 * player has cleared.
 */
#include "player/PlayerClearStage.hpp"

#include "definitions/BaseStage.hpp"
#include "definitions/GameDatabase.hpp"

#include <algorithm>

namespace qelmo {

namespace {

// Matches by id, not by address, and skips null entries, so another object with the same id counts
// as listed.
bool Lists(const std::vector<const BaseStage*>& stages, const BaseStage& stage) {
    return std::any_of(stages.begin(), stages.end(), [&](const BaseStage* listed) {
        return listed != nullptr && listed->Id() == stage.Id();
    });
}

} // namespace

bool PlayerClearStage::IsUnlock(const std::string& playerId, const BaseStage& checkStage) {
    const qelmo::GameDatabase* database = GameDatabase();
    if (database == nullptr) {
        return false;
    }
    if (Lists(database->unlockStages, checkStage)) {
        return true;
    }
    // A cached clear record is enough; its rating plays no part.
    for (const auto& [stageId, stage] : database->stagesById) {
        if (stage != nullptr && TryGetData(playerId, stageId) != nullptr &&
            Lists(stage->unlockStages, checkStage)) {
            return true;
        }
    }
    return false;
}

} // namespace qelmo
