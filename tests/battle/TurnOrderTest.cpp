/*
 * Runs TurnOrder::Advance once per table row and checks both results: the index it returns for the
 * unit to act, and the counts it leaves in the list it was given.
 */
#include "battle/rules/TurnOrder.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace qelmo {
namespace {

struct TurnCase {
    const char* name;
    std::vector<TurnCandidate> before;
    int expectedActive;
    std::vector<int> expectedCounts;
};

// Each candidate lists its count, whether it is alive, and its speed. In the tie row 5 + 10, 0 +
// 15 and 14 + 1 all give 15, so index 0 acts. The chosen unit keeps its new count; Advance does
// not restart it.
const TurnCase kCases[] = {
    {"highest count wins", {{0, true, 10}, {0, true, 12}, {0, true, 11}}, 1, {10, 12, 11}},
    {"ties go to the first listed",
     {{5, true, 10}, {0, true, 15}, {14, true, 0.5f}},
     0,
     {15, 15, 15}},
    {"speed below 1 still gains 1", {{0, true, 0}, {0, true, -20}, {0, true, 0.99f}}, 0, {1, 1, 1}},
    {"fractions are truncated", {{0, true, 7.9f}, {0, true, 7.2f}}, 0, {7, 7}},
    {"dead units drop to 0 and never act", {{100, false, 50}, {0, true, 1}}, 1, {0, 1}},
    {"nobody alive", {{3, false, 5}, {4, false, 5}}, -1, {0, 0}},
    {"counts saturate instead of overflowing",
     {{std::numeric_limits<int>::max() - 1, true, 10}, {0, true, 1}},
     0,
     {std::numeric_limits<int>::max(), 1}},
};

TEST(TurnOrderTest, AdvanceAndPick) {
    for (const TurnCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Advance writes to the list, so it works on a copy of the constant row.
        std::vector<TurnCandidate> candidates = c.before;
        EXPECT_EQ(TurnOrder::Advance(candidates), c.expectedActive);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            EXPECT_EQ(candidates[i].count, c.expectedCounts[i]) << "candidate " << i;
        }
    }
}

} // namespace
} // namespace qelmo
