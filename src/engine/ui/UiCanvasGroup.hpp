// An opacity group: fades everything on its object and below it, and can make that part of
// the screen unusable (controls ignore presses) or transparent to presses (they fall through
// to whatever is underneath). Groups inside groups multiply their alphas; either one switching
// a flag off is enough.
#pragma once

#include "engine/ui/UiComponent.hpp"

#include <algorithm>

namespace qelmo {

class UiCanvasGroup : public UiComponent {
public:
    explicit UiCanvasGroup(float alpha = 1.0f) : UiComponent(Part::Group) { SetAlpha(alpha); }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
    /// Controls below take presses (default true).
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Graphics below catch presses (default true).
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    /// Whether the groups on `object` and its ancestors leave its controls usable.
    static bool AllowsInteraction(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace qelmo
