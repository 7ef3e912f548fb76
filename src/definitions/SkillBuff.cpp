#include "definitions/SkillBuff.hpp"

#include "platform/RandomSource.hpp"

namespace qelmo {

float BaseSkillBuff::GetApplyChance(int level) const {
    return applyChance + applyChanceIncreaseEachLevel * static_cast<float>(level);
}

bool BaseSkillBuff::RandomToApply(int level, RandomSource& random) const {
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
    return applyTurns + static_cast<int>(applyTurnsIncreaseEachLevel * static_cast<float>(level));
}

} // namespace qelmo
