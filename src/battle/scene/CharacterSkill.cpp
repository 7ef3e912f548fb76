/*
 * Keeps the cool-down count behind a skill record: it counts up from zero after a use, stops at
 * the cool-down, and is reported as a charged share or as turns left.
 */
#include "battle/scene/CharacterSkill.hpp"

#include "definitions/Skill.hpp"

namespace qelmo {

// `castedSkill_` must stay declared before `coolDownTurns_`, whose initializer reads it. With
// another kind of skill the cast gives null and the cool-down is 0.
CharacterSkill::CharacterSkill(int level, const BaseSkill* skill)
    : BaseCharacterSkill(level, skill), castedSkill_(dynamic_cast<const qelmo::Skill*>(skill)),
      coolDownTurns_(castedSkill_ ? castedSkill_->GetCoolDownTurns(level) : 0) {
    turnsCount = coolDownTurns_;
}

void CharacterSkill::IncreaseTurnsCount() {
    if (turnsCount < coolDownTurns_) {
        ++turnsCount;
    }
}

float CharacterSkill::GetCoolDownDurationRate() const {
    // A skill without cool-down is always fully charged (0 / 0 would fill a gauge with NaN).
    if (coolDownTurns_ <= 0) {
        return 1.0f;
    }
    return static_cast<float>(turnsCount) / static_cast<float>(coolDownTurns_);
}

float CharacterSkill::GetCoolDownDuration() const {
    return static_cast<float>(coolDownTurns_ - turnsCount);
}

} // namespace qelmo
