/*
 * Builds the input for the turn forecast from the fight's present state and turns its answer back
 * into units. The forecast works with indexes, so the candidate list must keep its order from the
 * first loop to the last. Nothing in the fight is changed.
 */
#include "battle/scene/TurnPrediction.hpp"

#include "battle/rules/TurnForecast.hpp"
#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GamePlayManager.hpp"

#include <algorithm>
#include <cmath>

namespace qelmo {

namespace {

ForecastUnit ForecastOf(const CharacterEntity& unit) {
    ForecastUnit forecast{unit.currentTimeCount, unit.hp > 0, {}};
    if (!forecast.alive) {
        return forecast;
    }
    // One speed per coming turn until the longest-lasting buff has run out.
    float longest = 0;
    for (const auto& entry : unit.Buffs()) {
        longest = std::max(longest, entry.second->GetRemainsDuration());
    }
    const int changes = static_cast<int>(std::ceil(longest));
    // The loop includes both ends: a longest buff of 1.5 turns rounds up to 2 and gives speeds for
    // turns 0, 1 and 2. Without buffs there is one speed.
    for (int turns = 0; turns <= changes; ++turns) {
        forecast.speeds.push_back(unit.GetTotalAttributesAfterTurns(turns).spd);
    }
    return forecast;
}

} // namespace

std::vector<CharacterEntity*> PredictTurns(const GamePlayManager& manager, int turns) {
    const std::vector<CharacterEntity*> units = manager.TurnCandidates();
    std::vector<ForecastUnit> forecast;
    forecast.reserve(units.size());
    // Stays -1 when no candidate is the active unit.
    int active = -1;
    for (std::size_t i = 0; i < units.size(); ++i) {
        forecast.push_back(ForecastOf(*units[i]));
        if (units[i] == manager.activeCharacter.Get()) {
            active = static_cast<int>(i);
        }
    }
    std::vector<CharacterEntity*> order;
    for (int index : TurnForecast::Next(std::move(forecast), active, turns)) {
        order.push_back(units[static_cast<std::size_t>(index)]);
    }
    return order;
}

} // namespace qelmo
