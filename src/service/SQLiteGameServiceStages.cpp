// Stamina and stage runs: recovery and charging of stamina, starting and finishing a stage,
// reviving fallen characters.
// Until these rules are written they answer "ERROR_NOT_AVAILABLE".
#include "service/GameServiceErrorCode.hpp"
#include "service/SQLiteGameService.hpp"

namespace qelmo {

void SQLiteGameService::DoStartStage(const std::string&, const std::string&, const std::string&,
                                     const ResultCallback<StartStageResult>& onFinish) {
    StartStageResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

void SQLiteGameService::DoFinishStage(const std::string&, const std::string&, const std::string&,
                                      std::uint16_t, std::int32_t,
                                      const ResultCallback<FinishStageResult>& onFinish) {
    FinishStageResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

void SQLiteGameService::DoReviveCharacters(const std::string&, const std::string&,
                                           const ResultCallback<CurrencyResult>& onFinish) {
    CurrencyResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

void SQLiteGameService::UpdatePlayerStamina(const Player&) {}

} // namespace qelmo
