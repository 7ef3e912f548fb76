/*
 * Checks sums, differences and scaling of CalculationAttributes on small hand-made values, then
 * the text GetDescription builds from an attribute set and a bonus set. The arithmetic cases need
 * no setup; the description cases run in a fixture that starts the language texts first.
 */
#include "definitions/CalculationAttributes.hpp"

#include "texts/LanguageManager.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

TEST(CalculationAttributesTest, AddAndSubtractFieldByFieldWithoutRounding) {
    CalculationAttributes a;
    a.hp = 10;
    a.blockDamageRate = 0.25f;
    CalculationAttributes b;
    b.hp = 2.5f;
    b.blockDamageRate = 0.5f;
    b.critChance = 0.1f;
    const CalculationAttributes sum = a + b;
    EXPECT_FLOAT_EQ(sum.hp, 12.5f);
    EXPECT_FLOAT_EQ(sum.blockDamageRate, 0.75f);
    EXPECT_FLOAT_EQ(sum.critChance, 0.1f);
    const CalculationAttributes difference = a - b;
    EXPECT_FLOAT_EQ(difference.hp, 7.5f);
    EXPECT_FLOAT_EQ(difference.critChance, -0.1f);
    // Both operators return a new value, so a still holds its own hp.
    EXPECT_FLOAT_EQ(a.hp, 10);
}

TEST(CalculationAttributesTest, ScalingRoundsBaseStatsUpAndRatesNot) {
    CalculationAttributes a;
    a.hp = 10;
    a.critChance = 0.1f;
    a.acc = 11;
    const CalculationAttributes scaled = a * 1.5f;
    EXPECT_FLOAT_EQ(scaled.hp, 15);
    // 11 * 1.5 is 16.5, which rounds up to 17; critChance, a rate, becomes 0.15 unrounded.
    EXPECT_FLOAT_EQ(scaled.acc, 17);
    EXPECT_FLOAT_EQ(scaled.critChance, 0.15f);
}

class DescriptionTest : public ::testing::Test {
protected:
    void SetUp() override { texts.Start(); }

    LanguageManager texts;
};

TEST_F(DescriptionTest, OneLinePerNonZeroFieldAndTheLastFieldEndsWithoutLineFeed) {
    CalculationAttributes own;
    own.hp = 1200;
    own.critChance = 0.05f;
    CalculationAttributes bonus;
    bonus.hp = 150;
    // Critical Chance is not the last field, so its line keeps the line feed even with no line
    // after it.
    EXPECT_EQ(own.GetDescription(bonus), "Hp: 1,200+150\nCritical Chance: 5%\n");

    CalculationAttributes onlyBonus;
    onlyBonus.pDef = 20;
    // A zero base still gets its line when the bonus is non-zero.
    EXPECT_EQ(CalculationAttributes().GetDescription(onlyBonus), "P.Def: 0+20\n");

    CalculationAttributes last;
    last.spd = 3;
    last.blockDamageRate = 0.5f;
    EXPECT_EQ(last.GetDescription({}), "Speed: 3\nBlock Damage Rate: 50%");
    EXPECT_EQ(CalculationAttributes().GetDescription({}), "");
}

} // namespace
} // namespace qelmo
