/*
 * Chooses between two stored layouts by the canvas's current shape, replacing the object's whole
 * layout on each Apply.
 */
#include "engine/ui/UiPortraitLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"

namespace qelmo {

void UiPortraitLayout::Apply() {
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        rect->SetLayout(UiCanvas::Scaling(GetWorld()).IsPortrait() ? portrait_ : landscape_);
    }
}

} // namespace qelmo
