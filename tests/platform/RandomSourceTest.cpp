/*
 * Checks that equal seeds repeat a sequence, that Range excludes its upper end and copes with an
 * empty span, and that Value stays from 0 to 1 with both ends allowed.
 */
#include "platform/RandomSource.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qelmo {
namespace {

TEST(RandomSource, SameSeedGivesSameSequence) {
    RandomSource a(42);
    RandomSource b(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.Next(), b.Next());
    }
}

TEST(RandomSource, RangeStaysInsideAndReachesEveryValue) {
    RandomSource random(7);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 5000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        ++seen[value + 2];
    }
    for (int count : seen) {
        // An even spread gives 5000 / 5 = 1000 hits per value, so 800 leaves room for chance.
        EXPECT_GT(count, 800);
    }
}

TEST(RandomSource, EmptyRangeGivesItsLowerEnd) {
    RandomSource random(1);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 1), 4);
}

TEST(RandomSource, ValueIsInsideTheClosedUnitRange) {
    RandomSource random(3);
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
}

} // namespace
} // namespace qelmo
