// Kept in a file of its own: the engine's animation clip and the content's animation clip
// share a name, so this file includes only the engine's side.
#include "battle/scene/UnitAnimator.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/LegacyAnimation.hpp"
#include "engine/core/GameObject.hpp"

namespace qelmo {

// The controller takes precedence: a clip player is looked for only when no controller is found,
// so at most one of the two pointers is set. Calling it again replaces both results, which a unit
// needs after its model changes.
void UnitAnimator::Find(GameObject& unit) {
    controller_ = unit.GetComponentInChildren<Animator>(true);
    legacy_ = controller_ ? nullptr : unit.GetComponentInChildren<LegacyAnimation>(true);
}

void UnitAnimator::SetBool(std::string_view name, bool value) {
    if (controller_) {
        controller_->Controller().SetBool(name, value);
    }
}

void UnitAnimator::SetFloat(std::string_view name, float value) {
    if (controller_) {
        controller_->Controller().SetFloat(name, value);
    }
}

void UnitAnimator::SetInteger(std::string_view name, int value) {
    if (controller_) {
        controller_->Controller().SetInteger(name, value);
    }
}

void UnitAnimator::SetTrigger(std::string_view name) {
    if (controller_) {
        controller_->Controller().SetTrigger(name);
    }
}

void UnitAnimator::ResetTrigger(std::string_view name) {
    if (controller_) {
        controller_->Controller().ResetTrigger(name);
    }
}

void UnitAnimator::SetActionClip(const std::string& name, float length) {
    if (controller_) {
        // The clip passed on carries just a name and a length.
        controller_->Controller().SetActionClip(AnimationClip{name, length});
    }
}

void UnitAnimator::PlayLegacy(std::string_view clip) {
    if (legacy_) {
        legacy_->Play(clip);
    }
}

bool UnitAnimator::IsLegacyPlaying() const {
    // False without a clip player, so a caller that waits for the clip to end does not wait
    // forever.
    return legacy_ && legacy_->IsPlaying();
}

const std::string& UnitAnimator::CurrentLegacyClip() const {
    // Static because the function returns a reference: a local string would be gone when the
    // caller reads it.
    static const std::string kNone;
    return legacy_ ? legacy_->CurrentClip() : kNone;
}

} // namespace qelmo
