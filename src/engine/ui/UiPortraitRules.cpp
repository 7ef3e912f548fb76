/*
 * Apply reads the canvas's orientation and passes it to the subclass's ApplyFor, which writes the
 * matching stored value to a component on the same object. If that component is absent, nothing
 * changes.
 */
#include "engine/ui/UiPortraitRules.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiText.hpp"

namespace qelmo {

void UiPortraitRule::Apply() {
    ApplyFor(UiCanvas::Scaling(GetWorld()).IsPortrait());
}

void UiPortraitLayout::ApplyFor(bool portrait) {
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        rect->SetLayout(portrait ? portrait_ : landscape_);
    }
}

void UiPortraitFontSize::ApplyFor(bool portrait) {
    if (auto* text = GetGameObject().GetComponent<UiText>()) {
        text->SetFontSize(portrait ? portrait_ : landscape_);
    }
}

} // namespace qelmo
