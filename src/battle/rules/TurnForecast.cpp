/*
 * Plays the coming turns through on local copies: reset whoever acted last, refresh the speeds,
 * let TurnOrder::Advance pick, repeat. The caller's units stay untouched.
 */
#include "battle/rules/TurnForecast.hpp"

#include "battle/rules/TurnOrder.hpp"

#include <algorithm>

namespace qelmo {

namespace {

float SpeedAt(const ForecastUnit& unit, int turnsBegun) {
    if (unit.speeds.empty()) {
        return 0;
    }
    const auto last = static_cast<int>(unit.speeds.size()) - 1;
    return unit.speeds[static_cast<std::size_t>(std::min(turnsBegun, last))];
}

} // namespace

// Example: counts 50 and 40, speeds 10 and 15, unit 0 active. The first walk gives 10 and 55, so 1
// acts; after its reset the second gives 20 and 15, so 0 acts.
std::vector<int> TurnForecast::Next(std::vector<ForecastUnit> units, int active, int turns) {
    std::vector<TurnCandidate> candidates;
    candidates.reserve(units.size());
    for (const ForecastUnit& unit : units) {
        candidates.push_back({unit.count, unit.alive, 0});
    }
    std::vector<int> turnsBegun(units.size(), 0);
    std::vector<int> order;
    int previous = active;
    for (int turn = 0; turn < turns; ++turn) {
        if (previous >= 0 && previous < static_cast<int>(candidates.size())) {
            candidates[static_cast<std::size_t>(previous)].count = 0;
        }
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            candidates[i].speed = SpeedAt(units[i], turnsBegun[i]);
        }
        const int next = TurnOrder::Advance(candidates);
        if (next < 0) {
            break;
        }
        order.push_back(next);
        // Counted after the walk, so a speed change from this turn shows in the next one.
        ++turnsBegun[static_cast<std::size_t>(next)];
        previous = next;
    }
    return order;
}

} // namespace qelmo
