// The forecast on plain numbers: the walk repeated with the acting unit restarting from 0,
// speeds changing as buffs run out, ties and the dead.
#include "battle/rules/TurnForecast.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qelmo {
namespace {

struct ForecastCase {
    const char* name;
    std::vector<ForecastUnit> units;
    int active;
    int turns;
    std::vector<int> expected;
};

const ForecastCase kCases[] = {
    // Speeds 10 and 6: A reaches 10, 20 (resets), B 6, 12 ...
    {"faster unit acts more often", {{0, true, {10}}, {0, true, {6}}}, -1, 5, {0, 1, 0, 1, 0}},
    {"the unit whose turn it is starts again from 0",
     {{30, true, {10}}, {25, true, {10}}},
     0,
     3,
     {1, 0, 1}},
    {"without an active unit nobody restarts", {{30, true, {10}}, {25, true, {10}}}, -1, 2, {0, 1}},
    {"ties go to the first listed", {{0, true, {5}}, {0, true, {5}}}, -1, 4, {0, 1, 0, 1}},
    {"dead units never act", {{50, false, {}}, {0, true, {1}}}, -1, 2, {1, 1}},
    {"nobody alive gives no turns", {{5, false, {}}, {5, false, {}}}, -1, 3, {}},
    // A is hasted to 20 for its next turn only, then back to 5; B stays at 9.
    {"a buff that runs out at its receiver's turn",
     {{0, true, {20, 5}}, {0, true, {9}}},
     -1,
     4,
     {0, 1, 0, 1}},
    {"speed below 1 still gains 1", {{0, true, {0}}, {0, true, {-4}}}, -1, 2, {0, 1}},
};

TEST(TurnForecastTest, NextTurns) {
    for (const ForecastCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TurnForecast::Next(c.units, c.active, c.turns), c.expected);
    }
}

} // namespace
} // namespace qelmo
