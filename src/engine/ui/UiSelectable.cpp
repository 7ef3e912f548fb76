/*
 * Keeps the target graphic's tint in step with three inputs: the interactable switch, the held
 * pointer and the opacity groups above. Handlers change the flags, and RefreshTint works the tint
 * out afresh from them each time.
 */
#include "engine/ui/UiSelectable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiGraphic.hpp"

namespace qelmo {

void UiSelectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_) {
        // Ends a press in progress, so switching the control back on does not show it still held
        // down.
        pressed_ = false;
    }
    RefreshTint();
}

bool UiSelectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() &&
           UiCanvasGroup::AllowsInteraction(GetGameObject());
}

void UiSelectable::SetTargetGraphic(UiGraphic* graphic) {
    targetGraphic_ = Ref<UiGraphic>(graphic);
    RefreshTint();
}

void UiSelectable::Awake() {
    // A graphic set before Awake is kept; the lookup only fills a gap.
    if (!targetGraphic_) {
        targetGraphic_ = Ref<UiGraphic>(GetGameObject().GetComponent<UiGraphic>());
    }
    RefreshTint();
}

// Opacity groups above may change at any time, so the tint follows them every frame.
void UiSelectable::Update() {
    RefreshTint();
}

void UiSelectable::OnDisable() {
    pressed_ = false;
}

void UiSelectable::OnPointerDown(const UiPointerEvent& event) {
    (void)event;
    pressed_ = IsInteractable();
    RefreshTint();
}

void UiSelectable::OnPointerUp(const UiPointerEvent& event) {
    (void)event;
    pressed_ = false;
    RefreshTint();
}

void UiSelectable::RefreshTint() {
    UiGraphic* graphic = targetGraphic_.Get();
    if (!graphic) {
        return;
    }
    // Unusable is tested before pressed_: if a group blocks the control mid-press, the disabled
    // tint shows, and the pressed one returns if the group allows it again first.
    const bool usable = interactable_ && UiCanvasGroup::AllowsInteraction(GetGameObject());
    graphic->SetTint(!usable ? tint_.disabled : pressed_ ? tint_.pressed : tint_.normal);
}

} // namespace qelmo
