// How a battle unit drives its model's animation: the named parameters of the model's
// animation controller with its replaceable action clip, or, for "legacy" models, the
// player of named clips. It holds whichever of the two the model has; a unit without
// either shows no animation and every call does nothing.
#pragma once

#include <string>
#include <string_view>

namespace qelmo {

class Animator;
class GameObject;
class LegacyAnimation;

class UnitAnimator {
public:
    /// Looks for a controller on `unit`, then on its children, then for a clip player in its
    /// children.
    void Find(GameObject& unit);

    bool HasController() const { return controller_ != nullptr; }
    bool HasLegacy() const { return legacy_ != nullptr; }

    // Controller parameters (nothing without a controller).
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// Puts a clip of `length` seconds into the replaceable action slot.
    void SetActionClip(const std::string& name, float length);

    // Legacy clips (nothing without a clip player).
    void PlayLegacy(std::string_view clip);
    bool IsLegacyPlaying() const;
    const std::string& CurrentLegacyClip() const;

private:
    Animator* controller_ = nullptr;
    LegacyAnimation* legacy_ = nullptr;
};

} // namespace qelmo
