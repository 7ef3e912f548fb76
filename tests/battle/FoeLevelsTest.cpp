#include "battle/rules/FoeLevels.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

TEST(FoeLevelsTest, LevelsFollowStageNumberAndSlot) {
    struct Case {
        int stageNumber;
        int levels[3];
    };
    // From stage 15 on the base doubles: 14 and 15 jump from a base of 4 to 8.
    const Case cases[] = {
        {1, {1, 2, 3}},    {10, {4, 5, 6}},    {14, {5, 6, 7}},
        {15, {9, 10, 11}}, {20, {13, 14, 15}}, {0, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(FoeLevel(c.stageNumber, slot), c.levels[slot])
                << "stage " << c.stageNumber << " slot " << slot;
        }
    }
}

} // namespace
} // namespace qelmo
