// One attack a skill makes: which foes it hits, the animation it plays and how hard it hits.
#pragma once

#include "definitions/SkillScopes.hpp"

namespace qelmo {

class AttackAnimationData;

struct SkillAttackDamage {
    float fixDamage = 0;
    float fixDamageIncreaseEachLevel = 0;
    float pAtkDamageRate = 0;
    float pAtkDamageRateIncreaseEachLevel = 0;
    float mAtkDamageRate = 0;
    float mAtkDamageRateIncreaseEachLevel = 0;
    int hitCount = 0;

    float GetFixDamage(int level) const {
        return fixDamage + fixDamageIncreaseEachLevel * static_cast<float>(level);
    }
    float GetPAtkDamageRate(int level) const {
        return pAtkDamageRate + pAtkDamageRateIncreaseEachLevel * static_cast<float>(level);
    }
    float GetMAtkDamageRate(int level) const {
        return mAtkDamageRate + mAtkDamageRateIncreaseEachLevel * static_cast<float>(level);
    }
};

struct SkillAttack {
    AttackScope attackScope = AttackScope::SelectedTarget;
    const AttackAnimationData* attackAnimation = nullptr;
    SkillAttackDamage attackDamage;
};

} // namespace qelmo
