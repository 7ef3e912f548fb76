/*
 * Checks the level curves that turn a minimum, a maximum and a growth into a value for a level,
 * first as whole numbers, then as floats, then as the set of curves that makes a stat block. The
 * later tests build on the rounding and range rules settled by the first table.
 */
#include "definitions/Attributes.hpp"
#include "definitions/Int32Attribute.hpp"
#include "definitions/SingleAttribute.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qelmo {
namespace {

// One table row, filled by position: the curve, then the level and top level asked for, then the
// result.
struct CurveCase {
    int minValue, maxValue;
    float growth;
    int level, maxLevel, expected;
};

TEST(Int32AttributeTest, CalculateFollowsTheCurveAndRoundsHalvesToEven) {
    const CurveCase cases[] = {
        {100, 1000, 1, 1, 10, 100},
        {100, 1000, 1, 5, 10, 500},
        {100, 1000, 1, 10, 10, 1000},
        {100, 1000, 1, 0, 10, 100},
        {100, 1000, 1, -3, 10, 100},
        {100, 1000, 2, 5, 10, 278},
        {100, 1000, 0.5f, 5, 10, 700},
        {10, 20, 1, 2, 5, 12},
        {0, 5, 1, 3, 5, 2},
        {0, 90, 1, 11, 10, 100},
        {7, 9, 1, 1, 0, 7},
        {7, 9, 1, 1, 1, 7},
        // A top of 1 or less leaves nothing between the ends: the top value, no division.
        {7, 9, 1, 2, 1, 9},
        {7, 9, 1, 5, 0, 9},
        // Extreme authored values: the true difference, ends of the int range, no overflow.
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1, 5, 9, 0},
        {0, std::numeric_limits<int>::max(), 1, 100, 2, std::numeric_limits<int>::max()},
        {0, -std::numeric_limits<int>::max(), 1, 100, 2, std::numeric_limits<int>::min()},
        // Far past the top the bend becomes infinite; a flat curve stays flat.
        {5, 5, 100, 1000, 10, 5},
    };
    for (const CurveCase& c : cases) {
        const Int32Attribute curve(c.minValue, c.maxValue, c.growth);
        EXPECT_EQ(curve.Calculate(c.level, c.maxLevel), c.expected)
            << c.minValue << ".." << c.maxValue << " g" << c.growth << " L" << c.level << "/"
            << c.maxLevel;
    }
}

// 3 x 0.5 = 1.5 and 5 x 0.5 = 2.5 both become 2, so a scaled curve can turn flat. A product beyond
// the int range stops at its end.
TEST(Int32AttributeTest, ScalingRoundsBothEndsHalfToEvenAndKeepsGrowth) {
    const Int32Attribute scaled = Int32Attribute(3, 5, 1.7f) * 0.5f;
    EXPECT_EQ(scaled.minValue, 2);
    EXPECT_EQ(scaled.maxValue, 2);
    EXPECT_FLOAT_EQ(scaled.growth, 1.7f);
    const Int32Attribute huge = Int32Attribute(std::numeric_limits<int>::max(), -7, 1) * 4.0f;
    EXPECT_EQ(huge.minValue, std::numeric_limits<int>::max());
    EXPECT_EQ(huge.maxValue, -28);
}

TEST(Int32AttributeTest, ToJsonIsCompactWithShortFloats) {
    EXPECT_EQ(Int32Attribute(10, 250, 1.5f).ToJson(),
              R"({"minValue":10,"maxValue":250,"growth":1.5})");
    EXPECT_EQ(Int32Attribute(0, 0, 0).ToJson(), R"({"minValue":0,"maxValue":0,"growth":0})");
    // 0.1f is written as 0.1, not with the extra digits its stored value has.
    EXPECT_EQ(Int32Attribute(1, 2, 0.1f).ToJson(), R"({"minValue":1,"maxValue":2,"growth":0.1})");
}

TEST(SingleAttributeTest, CalculatesWithoutRoundingAndScalesPlainly) {
    const SingleAttribute curve(0, 5, 1);
    // 5 x 2/4 = 2.5 is kept, where the whole-number curve with the same ends gives 2.
    EXPECT_FLOAT_EQ(curve.Calculate(3, 5), 2.5f);
    EXPECT_FLOAT_EQ(curve.Calculate(1, 5), 0.0f);
    EXPECT_FLOAT_EQ((curve * 0.5f).maxValue, 2.5f);
    EXPECT_EQ(SingleAttribute(0.5f, 2, 1).ToJson(), R"({"minValue":0.5,"maxValue":2,"growth":1})");
}

TEST(AttributesTest, EvaluatesEightCurvesAndLeavesRatesZero) {
    Attributes set;
    set.hp = Int32Attribute(100, 1000, 1);
    set.acc = Int32Attribute(1, 9, 1);
    const CalculationAttributes block = set.CreateCalculationAttributes(5, 10);
    // The hp curve gives 100 + 900 x 4/9 = 500. A curve left at its defaults gives 0, as do rates
    // such as hpRate.
    EXPECT_FLOAT_EQ(block.hp, 500);
    EXPECT_FLOAT_EQ(block.acc, 5); // 1 + round(4/9 x 8 = 3.56)
    EXPECT_FLOAT_EQ(block.pAtk, 0);
    EXPECT_FLOAT_EQ(block.hpRate, 0);
}

TEST(AttributesTest, OverrideMaxLevelReachesTheOldValueAtTheNewCap) {
    Attributes set;
    set.pAtk = Int32Attribute(100, 1000, 2);
    const Attributes rebased = set.CreateOverrideMaxLevelAttributes(10, 5);
    EXPECT_EQ(rebased.pAtk.minValue, 100);
    // The new maximum is the old curve read at the new cap: level 5 of 10 gives 278, so level 5 of
    // 5 now gives the same. The source set stays unchanged.
    EXPECT_EQ(rebased.pAtk.maxValue, 278);
    EXPECT_EQ(rebased.pAtk.Calculate(5, 5), set.pAtk.Calculate(5, 10));
    EXPECT_EQ(set.pAtk.maxValue, 1000);
}

TEST(AttributesTest, ScalingMultipliesEveryCurve) {
    Attributes set;
    set.hp = Int32Attribute(3, 5, 1);
    set.spd = Int32Attribute(10, 20, 1);
    const Attributes half = set * 0.5f;
    EXPECT_EQ(half.hp.minValue, 2);
    EXPECT_EQ(half.hp.maxValue, 2);
    EXPECT_EQ(half.spd.maxValue, 10);
}

} // namespace
} // namespace qelmo
