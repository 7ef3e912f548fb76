// A viewport onto content larger than itself, for long lists. The scroll view's object is the
// viewport: everything below it is clipped to its rectangle (drawing and presses alike). Its
// content (usually a child with a UiGridLayout) is moved by dragging and by the wheel; the
// offset always stays between the content's start and the point where its end meets the
// viewport's far edge, and is re-clamped when the content shrinks. The content's anchored
// position belongs to the scroll view; anchor the content at the viewport's top-left.
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/UiComponent.hpp"
#include "engine/ui/UiPointerHandlers.hpp"

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace qelmo {

class RectTransform;

class UiScrollView : public UiComponent, public UiDragHandler, public UiScrollHandler {
public:
    explicit UiScrollView(RectTransform* content = nullptr)
        : UiComponent(Part::ScrollView), content_(content) {}

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    /// Canvas units moved per step of the wheel.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    /// How far the content is scrolled, canvas units (0, 0: its top-left shows).
    glm::vec2 ScrollOffset() const { return offset_; }
    void SetScrollOffset(glm::vec2 offset);
    glm::vec2 MaxScrollOffset() const;
    /// 0 at the top, 1 at the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    /// Brings the offset back inside the content (the canvas calls it before drawing).
    void ClampToContent() { SetScrollOffset(offset_); }

    void OnDrag(const UiPointerEvent& event) override;
    void OnScroll(glm::vec2 delta) override;

private:
    glm::vec2 ViewportSize() const;

    Ref<RectTransform> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    float scrollSensitivity_ = 40.0f;
    glm::vec2 offset_{0.0f, 0.0f};
};

} // namespace qelmo
