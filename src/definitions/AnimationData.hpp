// Authored animation records: which animation an action plays, when its hit lands, which
// carrier it fires, whether it is ranged, its sound, and the effects shown while casting.
// The free Get... functions are the null-safe accessors the battle reads them through.
#pragma once

#include "definitions/AnimationClipData.hpp"
#include "definitions/CharacterEffectData.hpp"

#include <optional>
#include <string>

namespace qelmo {

struct DamageData;

/// `ChangeAnimationByState`: an int state of the model's controller;
/// `ChangeAnimationByClip`: a clip put into the controller's replaceable action slot.
enum class AnimationDataType { ChangeAnimationByState = 0, ChangeAnimationByClip = 1 };

class AnimationData {
public:
    AnimationDataType type = AnimationDataType::ChangeAnimationByState;
    int animationActionState = 0;
    /// Seconds, for the state type.
    float animationDuration = 0;
    std::optional<AnimationClipData> animationClip;

    virtual ~AnimationData() = default;
    /// Seconds: the clip's length for the clip type (0 without a clip), otherwise
    /// `animationDuration`.
    float AnimationDuration() const;
};

class BaseAttackAnimationData : public AnimationData {
public:
    /// Seconds: the authored moment of the hit.
    float hitDuration = 0;
    /// The hit moment as a share (0..1) of the animation's duration.
    float hitDurationRate = 0;
    /// Carrier fired at the hit moment; absent: the hit lands at once.
    const DamageData* damage = nullptr;

    /// Authoring aid: derives `hitDurationRate` from `hitDuration`, at most 1.
    void SetHitDurationRate();
};

class AttackAnimationData final : public BaseAttackAnimationData {
public:
    /// Ranged: the attacker does not run to the target.
    bool isRangeAttack = false;
    std::string SoundCategory = "Sword";
};

class BaseSkillCastAnimationData : public AnimationData {
public:
    std::optional<CharacterEffectData> castEffects;
};

class SkillCastAnimationData final : public BaseSkillCastAnimationData {
public:
    /// The caster runs to the map centre before casting.
    bool castAtMapCenter = false;
};

float GetAnimationDuration(const AnimationData* data);
int GetAnimationActionState(const AnimationData* data);
const AnimationClipData* GetAnimationClip(const AnimationData* data);
/// `hitDurationRate` x the animation's duration, seconds.
float GetHitDuration(const BaseAttackAnimationData* data);
const DamageData* GetDamage(const BaseAttackAnimationData* data);
bool GetIsRangeAttack(const AttackAnimationData* data);
const CharacterEffectData* GetCastEffects(const BaseSkillCastAnimationData* data);
bool GetCastAtMapCenter(const SkillCastAnimationData* data);

} // namespace qelmo
