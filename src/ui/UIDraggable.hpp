// A window the player drags by any part that is not a control of its own: it follows the
// pointer (keeping the offset where it was grabbed), fades while dragged, comes to the top
// of its siblings, and is kept inside the screen.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/UiPointerHandlers.hpp"

namespace qelmo {

class RectTransform;
class UiCanvasGroup;

class UIDraggable : public Component, public UiClickHandler, public UiDragHandler {
public:
    Ref<UiCanvasGroup> group;
    Ref<RectTransform> rectTransform;
    /// Window position minus pointer position when the drag began, pixels.
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    bool keepInScreen = true;
    bool setAsLastSiblingOnDrag = true;
    bool setAsLastSiblingWhenEnabled = true;
    float draggedOpacity = 0.7f;

    void OnPointerClick(const UiPointerEvent& event) override;
    void OnBeginDrag(const UiPointerEvent& event) override;
    void OnDrag(const UiPointerEvent& event) override;
    void OnEndDrag(const UiPointerEvent& event) override;
    /// Moves the window back inside the screen when any edge is outside it.
    void KeepInScreen();

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace qelmo
