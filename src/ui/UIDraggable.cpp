#include "ui/UIDraggable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvasGroup.hpp"

#include <algorithm>

namespace qelmo {

void UIDraggable::Awake() {
    group = Ref<UiCanvasGroup>(GetGameObject().GetComponent<UiCanvasGroup>());
    rectTransform = Ref<RectTransform>(GetGameObject().GetComponent<RectTransform>());
}

void UIDraggable::OnEnable() {
    if (setAsLastSiblingWhenEnabled && rectTransform) {
        rectTransform->SetAsLastSibling();
    }
}

void UIDraggable::OnPointerClick(const UiPointerEvent&) {
    if (setAsLastSiblingOnDrag && rectTransform) {
        rectTransform->SetAsLastSibling();
    }
}

// The offset is taken from where the press began, not where it turned into a drag, so the
// point the player grabbed stays under the pointer.
void UIDraggable::OnBeginDrag(const UiPointerEvent& event) {
    if (RectTransform* rect = rectTransform.Get()) {
        const glm::vec2 at = rect->ScreenPosition();
        offsetX = at.x - event.pressPosition.x;
        offsetY = at.y - event.pressPosition.y;
    }
    if (UiCanvasGroup* fade = group.Get()) {
        fade->SetAlpha(draggedOpacity);
    }
}

void UIDraggable::OnDrag(const UiPointerEvent& event) {
    RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) {
        return;
    }
    rect->SetScreenPosition({event.position.x + offsetX, event.position.y + offsetY});
    if (setAsLastSiblingOnDrag) {
        rect->SetAsLastSibling();
    }
    KeepInScreen();
}

void UIDraggable::OnEndDrag(const UiPointerEvent&) {
    if (UiCanvasGroup* fade = group.Get()) {
        fade->SetAlpha(1.0f);
    }
    KeepInScreen();
}

// Screen space here has its origin at the top-left, so the corner that is clamped to 0 is
// the top-left one and the far edges are kept within the screen's width and height.
void UIDraggable::KeepInScreen() {
    RectTransform* rect = rectTransform.Get();
    if (!keepInScreen || rect == nullptr) {
        return;
    }
    const UiRect now = rect->ScreenRect();
    const glm::vec2 screen = GetWorld().ScreenSize();
    const auto clampAxis = [](float corner, float extent, float limit) {
        return corner < 0.0f ? 0.0f : std::min(corner, limit - extent);
    };
    const glm::vec2 corner{clampAxis(now.x, now.width, screen.x),
                           clampAxis(now.y, now.height, screen.y)};
    rect->SetScreenPosition(rect->ScreenPosition() + (corner - now.Position()));
}

} // namespace qelmo
