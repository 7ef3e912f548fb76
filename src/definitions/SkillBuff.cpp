/*
 * Turns a buff's authored numbers into its values at a level, each being a base plus an increase
 * times the level. The increase therefore already counts once at level 1, and level 0 gives the
 * bare base.
 */
#include "definitions/SkillBuff.hpp"

#include "definitions/IntRange.hpp"
#include "platform/RandomSource.hpp"

#include <cstdint>

namespace qelmo {

float BaseSkillBuff::GetApplyChance(int level) const {
    return applyChance + applyChanceIncreaseEachLevel * static_cast<float>(level);
}

bool BaseSkillBuff::RandomToApply(int level, RandomSource& random) const {
    // The strict comparison means a chance of 0 never applies, even on a draw of exactly 0.
    return random.Value() < GetApplyChance(level);
}

CalculationAttributes BaseSkillBuff::GetAttributes(int level) const {
    return attributes + attributesIncreaseEachLevel * static_cast<float>(level);
}

float BaseSkillBuff::GetPAtkHealRate(int level) const {
    return pAtkHealRate + pAtkHealRateIncreaseEachLevel * static_cast<float>(level);
}

float BaseSkillBuff::GetMAtkHealRate(int level) const {
    return mAtkHealRate + mAtkHealRateIncreaseEachLevel * static_cast<float>(level);
}

int SkillBuff::GetApplyTurns(int level) const {
    // The increase becomes a whole number before it joins the base turns.
    const int increase = TruncateToInt(applyTurnsIncreaseEachLevel * static_cast<float>(level));
    return ClampToInt(static_cast<std::int64_t>(applyTurns) + increase);
}

} // namespace qelmo
