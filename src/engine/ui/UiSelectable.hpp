// The shared part of controls the player presses (buttons, toggles, text inputs): whether the
// control is usable, and the tint its target graphic shows for normal, held-down and unusable.
// A control is usable when it is switched to interactable, active and enabled, and no opacity
// group above it says otherwise; an unusable control ignores presses and code clicks alike.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/UiDrawList.hpp"
#include "engine/ui/UiPointerHandlers.hpp"

namespace qelmo {

class UiGraphic;

struct UiColorTint {
    UiColor normal{1.0f};
    UiColor pressed{0.78f, 0.78f, 0.78f, 1.0f};
    UiColor disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class UiSelectable : public Component, public UiClickHandler {
public:
    /// The author's switch ("clickable").
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Usable right now: interactable, active and enabled, and allowed by opacity groups.
    bool IsInteractable() const;

    /// The graphic that shows the state; by default the first graphic on the same object.
    UiGraphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(UiGraphic* graphic);
    const UiColorTint& Tint() const { return tint_; }
    void SetTint(const UiColorTint& tint) { tint_ = tint; }

    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const UiPointerEvent& event) override;
    void OnPointerUp(const UiPointerEvent& event) override;

protected:
    UiSelectable() = default;
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void RefreshTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<UiGraphic> targetGraphic_;
    UiColorTint tint_;
};

} // namespace qelmo
