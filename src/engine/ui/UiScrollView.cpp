/*
 * Keeps one offset, in canvas units, and moves the content by its negative. Drags, the wheel, the
 * normalized position and a change of content all end in SetScrollOffset, which limits the offset
 * to what MaxScrollOffset allows at that moment. An axis that is switched off has a limit of zero
 * and so stays at the start.
 */
#include "engine/ui/UiScrollView.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRange.hpp"
#include "engine/ui/UiCanvas.hpp"

namespace qelmo {

void UiScrollView::SetContent(RectTransform* content) {
    content_ = Ref<RectTransform>(content);
    SetScrollOffset(offset_);
}

glm::vec2 UiScrollView::ViewportSize() const {
    if (const auto* own = GetGameObject().GetComponent<RectTransform>()) {
        return own->Rect().Size();
    }
    return RectTransform::ParentRectOf(GetGameObject()).Size();
}

glm::vec2 UiScrollView::MaxScrollOffset() const {
    const RectTransform* content = content_.Get();
    if (!content) {
        return {0.0f, 0.0f};
    }
    const glm::vec2 contentSize = content->Rect().Size();
    const glm::vec2 viewport = ViewportSize();
    return {horizontal_ ? qelmo::MaxScrollOffset(contentSize.x, viewport.x) : 0.0f,
            vertical_ ? qelmo::MaxScrollOffset(contentSize.y, viewport.y) : 0.0f};
}

void UiScrollView::SetScrollOffset(glm::vec2 offset) {
    const glm::vec2 max = MaxScrollOffset();
    offset_ = glm::clamp(offset, glm::vec2(0.0f), max);
    if (RectTransform* content = content_.Get()) {
        content->SetAnchoredPosition(-offset_);
    }
}

float UiScrollView::VerticalNormalizedPosition() const {
    const float max = MaxScrollOffset().y;
    // Content that fits has no range to divide by and reports 0, the start.
    return max > 0.0f ? offset_.y / max : 0.0f;
}

void UiScrollView::SetVerticalNormalizedPosition(float position) {
    SetScrollOffset({offset_.x, position * MaxScrollOffset().y});
}

void UiScrollView::OnDrag(const UiPointerEvent& event) {
    // Pixels to canvas units: at scale 2, dragging 20 pixels down gives 10 units and takes an
    // offset of 30 back to 20.
    const glm::vec2 units = event.delta / UiCanvas::Scaling(GetWorld()).scale;
    SetScrollOffset(offset_ - units);
}

void UiScrollView::OnScroll(glm::vec2 delta) {
    // The wheel turned away from the user (positive y) goes back towards the start.
    SetScrollOffset(offset_ + glm::vec2(delta.x, -delta.y) * scrollSensitivity_);
}

} // namespace qelmo
