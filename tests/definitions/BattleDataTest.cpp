/*
 * Checks battle definitions on their own: the timing an attack animation reports, how skill, buff
 * and damage values grow with level, and how long a model's clip lasts. Each test builds plain
 * objects, sets fields by hand and asks the accessors. Steps inside a test go on changing the same
 * object, so later expectations rest on fields set earlier and the order of lines matters.
 */
#include "definitions/AnimationData.hpp"
#include "definitions/ModelData.hpp"
#include "definitions/Skill.hpp"

#include "platform/RandomSource.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qelmo {
namespace {

TEST(AnimationDataTest, DurationDependsOnTheTypeAndAccessorsAreNullSafe) {
    AttackAnimationData attack;
    attack.type = AnimationDataType::ChangeAnimationByClip;
    // The clip type with no clip set gives 0 rather than falling back on another field.
    EXPECT_FLOAT_EQ(attack.AnimationDuration(), 0);
    attack.animationClip = AnimationClipData{"slash", 1.2f};
    attack.animationDuration = 9;
    attack.hitDurationRate = 0.5f;
    // The clip's own 1.2 seconds win over animationDuration, which counts only once the type is
    // ChangeAnimationByState. The hit falls at duration times rate: 1.2 x 0.5 = 0.6.
    EXPECT_FLOAT_EQ(GetAnimationDuration(&attack), 1.2f);
    EXPECT_FLOAT_EQ(GetHitDuration(&attack), 0.6f);
    attack.type = AnimationDataType::ChangeAnimationByState;
    EXPECT_FLOAT_EQ(GetAnimationDuration(&attack), 9);
    EXPECT_EQ(attack.SoundCategory, "Sword");

    // The free functions take a pointer that may be null and then answer 0, false or null, so
    // callers need no check of their own.
    EXPECT_FLOAT_EQ(GetAnimationDuration(nullptr), 0);
    EXPECT_FLOAT_EQ(GetHitDuration(nullptr), 0);
    EXPECT_EQ(GetDamage(nullptr), nullptr);
    EXPECT_FALSE(GetIsRangeAttack(nullptr));
    EXPECT_EQ(GetCastEffects(nullptr), nullptr);
    EXPECT_FALSE(GetCastAtMapCenter(nullptr));
    EXPECT_EQ(GetAnimationClip(nullptr), nullptr);
}

// The rate is hitDuration / animationDuration: 0.5 / 2 = 0.25. A hit later than the end, 5 / 2 =
// 2.5, is held at 1.
TEST(AnimationDataTest, SetHitDurationRateDerivesAndCapsTheRate) {
    AttackAnimationData attack;
    attack.animationDuration = 2;
    attack.hitDuration = 0.5f;
    attack.SetHitDurationRate();
    EXPECT_FLOAT_EQ(attack.hitDurationRate, 0.25f);
    attack.hitDuration = 5;
    attack.SetHitDurationRate();
    EXPECT_FLOAT_EQ(attack.hitDurationRate, 1);
}

TEST(SkillTest, LevelScaledValues) {
    Skill skill;
    skill.coolDownTurns = 2;
    skill.coolDownIncreaseEachLevel = 0.6f;
    // The increase is multiplied by the level itself, so it already counts at level 1, and the
    // fraction of the total is dropped: 2 + 0.6 = 2.6 gives 2, 2 + 1.2 = 3.2 gives 3.
    EXPECT_EQ(skill.GetCoolDownTurns(1), 2);
    EXPECT_EQ(skill.GetCoolDownTurns(2), 3);

    SkillBuff buff;
    buff.applyTurns = 1;
    buff.applyTurnsIncreaseEachLevel = 0.5f;
    EXPECT_EQ(buff.GetApplyTurns(1), 1);
    EXPECT_EQ(buff.GetApplyTurns(2), 2);
    // Authored increases far beyond the int range count as its end, never undefined.
    skill.coolDownIncreaseEachLevel = 1e30f;
    EXPECT_EQ(skill.GetCoolDownTurns(1), std::numeric_limits<int>::max());
    skill.coolDownTurns = -5;
    skill.coolDownIncreaseEachLevel = -1e30f;
    EXPECT_EQ(skill.GetCoolDownTurns(1), std::numeric_limits<int>::min());
    // The sum must be held in range too, not just the scaled increase: the largest int plus 5
    // stays the largest int.
    buff.applyTurns = std::numeric_limits<int>::max();
    buff.applyTurnsIncreaseEachLevel = 5;
    EXPECT_EQ(buff.GetApplyTurns(1), std::numeric_limits<int>::max());
    buff.applyTurns = 1;
    buff.applyTurnsIncreaseEachLevel = 0.5f;
    buff.attributes.pAtk = 10;
    buff.attributesIncreaseEachLevel.pAtk = 1.5f;
    buff.attributesIncreaseEachLevel.critChance = 0.01f;
    const CalculationAttributes atOne = buff.GetAttributes(1);
    EXPECT_FLOAT_EQ(atOne.pAtk, 12); // 10 + ceil(1.5)
    EXPECT_FLOAT_EQ(atOne.critChance, 0.01f);
    buff.pAtkHealRate = -0.25f;
    buff.pAtkHealRateIncreaseEachLevel = 0.05f;
    EXPECT_FLOAT_EQ(buff.GetPAtkHealRate(1), -0.2f);

    // Values are given by position as base and increase pairs: fixed 10 + 2 per level, physical
    // rate 1 + 0.1, magical rate 0 + 0.5, so level 2 gives a magical rate of 1.
    SkillAttackDamage damage{10, 2, 1, 0.1f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(damage.GetFixDamage(1), 12);
    EXPECT_FLOAT_EQ(damage.GetPAtkDamageRate(1), 1.1f);
    EXPECT_FLOAT_EQ(damage.GetMAtkDamageRate(2), 1);
}

TEST(SkillTest, GetBuffsKeepsEmptyEntriesInPlace) {
    Skill skill;
    skill.buffs.emplace_back(SkillBuff{});
    skill.buffs.emplace_back(std::nullopt);
    const auto buffs = skill.GetBuffs();
    ASSERT_EQ(buffs.size(), 2u);
    // The result points into the skill's own entries instead of copying them, and an empty entry
    // becomes null so that indexes still match.
    EXPECT_EQ(buffs[0], &*skill.buffs[0]);
    EXPECT_EQ(buffs[1], nullptr);
}

TEST(SkillTest, ApplyChanceOfOneAlmostAlwaysAppliesAndZeroNever) {
    RandomSource random(5);
    SkillBuff sure;
    sure.applyChance = 1;
    SkillBuff never;
    int applied = 0;
    for (int i = 0; i < 1000; ++i) {
        applied += sure.RandomToApply(1, random) ? 1 : 0;
        ASSERT_FALSE(never.RandomToApply(1, random));
    }
    // One miss in a thousand is tolerated for a chance of 1, while a single success of the buff
    // with the default chance ends the test at once.
    EXPECT_GE(applied, 999);
}

TEST(ModelDataTest, UnlistedClipsLastOneSecond) {
    ModelData model;
    model.clips = {AnimationClipData{"atk1", 0.8f}};
    EXPECT_FLOAT_EQ(model.ClipLength("atk1"), 0.8f);
    EXPECT_FLOAT_EQ(model.ClipLength("die1"), 1);
}

} // namespace
} // namespace qelmo
