/*
 * Checks the damage rule branch by branch from a table in which each case fixes the attack, the
 * defence and the random draws. The loop feeds the draws through ScriptedRandom, which makes the
 * outcome exact, and compares both the outcome and the number of draws made. The draws are
 * consumed in a set order, so changing that order in the rule changes what the numbers in the
 * table mean.
 */
#include "battle/rules/DamageRule.hpp"

#include "ScriptedRandom.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

// An attack lists physical and magic attack, accuracy, critical chance, critical multiplier and
// fixed damage; a defence lists physical and magic defence, evasion, block chance and block rate.
// Accuracy 5 against evasion 10 gives a hit chance of 0.5, so a roll of 0.6 goes on to the graze
// roll, where 0.8 still hits and 0.81 misses.
struct DamageCase {
    const char* name;
    DamageAttack attack;
    DamageDefence defence;
    std::vector<float> draws; // variation share, critical, block, hit rolls
    DamageOutcome expected;
    // Usually 4; a failed hit roll adds the graze roll for 5, and negative evasion skips the hit
    // roll for 3. Drawing too many values throws, so this count is what catches a rule that draws
    // too few.
    std::size_t drawsMade;
};

// Variation range [0, 0.5]: a variation draw of 1 adds half the base, 0 adds nothing.
const DamageCase kCases[] = {
    {"plain hit adds the rounded-up variation",
     {30, 0, 10, 0, 1, 0},
     {10, 0, 10, 0, 1},
     {0.5f, 1, 1, 0.5f},
     {true, false, false, 25},
     4}, // base 20, ceil(20 x 0.25) = 5
    {"magic and physical add up, each floored at zero",
     {5, 40, 10, 0, 1, 0},
     {10, 15, 10, 0, 1},
     {0, 1, 1, 0},
     {true, false, false, 25},
     4},
    {"attack equal to defence leaves only the fixed damage",
     {10, 10, 10, 0, 1, 7},
     {10, 10, 10, 0, 1},
     {1, 1, 1, 0},
     {true, false, false, 7},
     4},
    {"critical multiplies and rounds up",
     {31, 0, 10, 0.5f, 1.5f, 0},
     {10, 0, 10, 0, 1},
     {0, 0.5f, 1, 0},
     {true, true, false, 32},
     4}, // ceil(21 x 1.5) = 32
    {"a critical that is also blocked shows the blocked amount",
     {30, 0, 10, 1, 2, 0},
     {10, 0, 10, 1, 3},
     {0, 0, 1, 0},
     {true, true, true, 14},
     4}, // 40 / 3 rounds up to 14
    {"block rate of zero keeps the damage",
     {30, 0, 10, 0, 1, 0},
     {10, 0, 10, 1, 0},
     {0, 1, 0, 0},
     {true, false, true, 20},
     4},
    {"negative block rate keeps the damage",
     {30, 0, 10, 0, 1, 0},
     {10, 0, 10, 1, -2},
     {0, 1, 0, 0},
     {true, false, true, 20},
     4},
    {"above the hit chance the graze roll still hits",
     {30, 0, 5, 0, 1, 0},
     {10, 0, 10, 0, 1},
     {0, 1, 1, 0.6f, 0.8f},
     {true, false, false, 20},
     5},
    {"above the hit chance and the graze roll misses",
     {30, 0, 5, 0, 1, 0},
     {10, 0, 10, 0, 1},
     {0, 1, 1, 0.6f, 0.81f},
     {false, false, false, 0},
     5},
    {"accuracy below 1 has chance 0 but grazes",
     {30, 0, 0, 0, 1, 0},
     {10, 0, 10, 0, 1},
     {0, 1, 1, 0.01f, 0.5f},
     {true, false, false, 20},
     5},
    {"evasion 0 never misses",
     {30, 0, 1, 0, 1, 0},
     {10, 0, 0, 0, 1},
     {0, 1, 1, 1},
     {true, false, false, 20},
     4},
    {"negative evasion always misses without a hit roll",
     {30, 0, 10, 0, 1, 0},
     {10, 0, -5, 0, 1},
     {0, 1, 1},
     {false, false, false, 0},
     3},
};

TEST(DamageRuleTest, BranchesWithScriptedDraws) {
    for (const DamageCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random(c.draws);
        const DamageOutcome outcome = DamageRule::Resolve(c.attack, c.defence, 0.0f, 0.5f, random);
        EXPECT_EQ(outcome.hit, c.expected.hit);
        EXPECT_EQ(outcome.critical, c.expected.critical);
        EXPECT_EQ(outcome.blocked, c.expected.blocked);
        EXPECT_EQ(outcome.amount, c.expected.amount);
        EXPECT_EQ(random.DrawsMade(), c.drawsMade);
    }
}

} // namespace
} // namespace qelmo
