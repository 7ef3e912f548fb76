/*
 * Feeds hand-filled sums to ApplyAttributeRates and checks the result: a stat changes by its own
 * rate, with the change rounded up, and an applied rate comes back as 0 so that it cannot count
 * twice.
 */
#include "battle/rules/TotalAttributes.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

TEST(TotalAttributesTest, RatesRaiseTheirOwnStatRoundedUpInSinglePrecision) {
    struct Case {
        float hp;
        float hpRate;
        float expected;
    };
    // 7 at 0.1f gains 0.7, rounded up to 1, so 8 is expected; a negative rate takes away, 100 less
    // 50.
    const Case cases[] = {
        {200, 0.25f, 250}, {100, 0.15f, 116}, // 100 x 0.15f is 15.000001 in single precision
        {100, 0, 100},     {100, -0.5f, 50},  {7, 0.1f, 8},
    };
    for (const Case& c : cases) {
        CalculationAttributes sum;
        sum.hp = c.hp;
        sum.hpRate = c.hpRate;
        EXPECT_EQ(ApplyAttributeRates(sum).hp, c.expected) << c.hp << " x " << c.hpRate;
    }
}

TEST(TotalAttributesTest, EachStatUsesItsOwnRateAndRatesAreCleared) {
    CalculationAttributes sum;
    sum.pAtk = 10;
    sum.pAtkRate = 0.5f;
    sum.spd = 10;
    sum.accRate = 1; // acc 0 stays 0 whatever its rate
    sum.critChance = 0.3f;
    // Unlike pAtkRate, this value is kept: it must come back as 2.
    sum.blockDamageRate = 2;
    const CalculationAttributes total = ApplyAttributeRates(sum);
    EXPECT_EQ(total.pAtk, 15);
    EXPECT_EQ(total.spd, 10);
    EXPECT_EQ(total.acc, 0);
    EXPECT_EQ(total.pAtkRate, 0);
    EXPECT_EQ(total.accRate, 0);
    EXPECT_FLOAT_EQ(total.critChance, 0.3f);
    EXPECT_FLOAT_EQ(total.blockDamageRate, 2);
}

} // namespace
} // namespace qelmo
