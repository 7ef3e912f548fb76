/*
 * Works out how long an animation lasts and converts an authored hit time into a share of that
 * length and back. SetHitDurationRate stores the share and GetHitDuration multiplies it by the
 * current length, so the hit keeps its relative place if the length changes. The free functions
 * accept null and answer zero, false or null.
 */
#include "definitions/AnimationData.hpp"

namespace qelmo {

float AnimationData::AnimationDuration() const {
    switch (type) {
    case AnimationDataType::ChangeAnimationByClip:
        return animationClip ? animationClip->length : 0.0f;
    case AnimationDataType::ChangeAnimationByState:
        return animationDuration;
    }
    return 0.0f;
}

void BaseAttackAnimationData::SetHitDurationRate() {
    const float duration = AnimationDuration();
    // Without a positive hit time and length there is nothing to divide, so the existing rate
    // stays. A hit at 0.5 s of a 2 s animation gives 0.25.
    if (hitDuration > 0 && duration > 0) {
        hitDurationRate = hitDuration / duration;
    }
    // Also caps a rate that was set directly and not derived above.
    if (hitDurationRate > 1) {
        hitDurationRate = 1;
    }
}

float GetAnimationDuration(const AnimationData* data) {
    return data != nullptr ? data->AnimationDuration() : 0.0f;
}

int GetAnimationActionState(const AnimationData* data) {
    return data != nullptr ? data->animationActionState : 0;
}

const AnimationClipData* GetAnimationClip(const AnimationData* data) {
    return data != nullptr && data->animationClip ? &*data->animationClip : nullptr;
}

float GetHitDuration(const BaseAttackAnimationData* data) {
    return data != nullptr ? data->hitDurationRate * data->AnimationDuration() : 0.0f;
}

const DamageData* GetDamage(const BaseAttackAnimationData* data) {
    return data != nullptr ? data->damage : nullptr;
}

bool GetIsRangeAttack(const AttackAnimationData* data) {
    return data != nullptr && data->isRangeAttack;
}

const CharacterEffectData* GetCastEffects(const BaseSkillCastAnimationData* data) {
    return data != nullptr && data->castEffects ? &*data->castEffects : nullptr;
}

bool GetCastAtMapCenter(const SkillCastAnimationData* data) {
    return data != nullptr && data->castAtMapCenter;
}

} // namespace qelmo
