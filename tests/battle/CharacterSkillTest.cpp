/*
 * Checks the cool-down record of a single skill by using it and counting turns by hand, with no
 * unit or battle around it.
 */
#include "battle/scene/CharacterSkill.hpp"

#include "definitions/Skill.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

TEST(CharacterSkillTest, CoolDownCountsTheUsersTurns) {
    Skill skill;
    skill.coolDownTurns = 2;
    CharacterSkill record(1, &skill);
    EXPECT_TRUE(record.IsReady()) << "every skill is ready when a fight starts";
    EXPECT_EQ(record.RemainsTurns(), 0);

    record.OnUseSkill(); // used in turn k
    EXPECT_FALSE(record.IsReady());
    EXPECT_EQ(record.RemainsTurns(), 2);
    // The rate is the turns counted over the cool-down, so it starts at 0 of 2 and rises as the
    // skill recovers.
    EXPECT_FLOAT_EQ(record.GetCoolDownDurationRate(), 0);
    record.IncreaseTurnsCount(); // start of turn k + 1
    EXPECT_FALSE(record.IsReady());
    EXPECT_FLOAT_EQ(record.GetCoolDownDuration(), 1);
    record.IncreaseTurnsCount(); // start of turn k + 2
    EXPECT_TRUE(record.IsReady());
    record.IncreaseTurnsCount();
    EXPECT_EQ(record.TurnsCount(), 2) << "the count stops at the cool-down";
}

// The growth is multiplied by the level itself, not by the levels gained: 1 + 0.6 = 1.6 is cut to
// 1, and 1 + 2 x 0.6 = 2.2 is cut to 2.
TEST(CharacterSkillTest, CoolDownGrowsWithLevelTruncated) {
    Skill skill;
    skill.coolDownTurns = 1;
    skill.coolDownIncreaseEachLevel = 0.6f;
    EXPECT_EQ(CharacterSkill(1, &skill).CoolDownTurns(), 1);
    EXPECT_EQ(CharacterSkill(2, &skill).CoolDownTurns(), 2);
}

// With a cool-down of zero turns the rate must be a full 1, not a division by zero.
TEST(CharacterSkillTest, NoCoolDownIsAlwaysReadyAndItsGaugeIsFull) {
    Skill skill;
    CharacterSkill record(1, &skill);
    record.OnUseSkill();
    EXPECT_TRUE(record.IsReady());
    EXPECT_FLOAT_EQ(record.GetCoolDownDurationRate(), 1);
}

} // namespace
} // namespace qelmo
