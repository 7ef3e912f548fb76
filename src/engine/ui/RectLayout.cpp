#include "engine/ui/RectLayout.hpp"

namespace qelmo {

RectLayout RectLayout::Stretch(float inset) {
    RectLayout layout;
    layout.anchorMin = {0.0f, 0.0f};
    layout.anchorMax = {1.0f, 1.0f};
    layout.sizeDelta = {-2.0f * inset, -2.0f * inset};
    return layout;
}

RectLayout RectLayout::Fixed(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position,
                             glm::vec2 size) {
    RectLayout layout;
    layout.anchorMin = anchor;
    layout.anchorMax = anchor;
    layout.pivot = pivot;
    layout.anchoredPosition = position;
    layout.sizeDelta = size;
    return layout;
}

UiRect RectLayout::Resolve(const UiRect& parent) const {
    const glm::vec2 origin = parent.Position();
    const glm::vec2 cornerMin = origin + anchorMin * parent.Size();
    const glm::vec2 cornerMax = origin + anchorMax * parent.Size();
    const glm::vec2 size = cornerMax - cornerMin + sizeDelta;
    // The pivot's reference point moves between the anchors the same way the pivot moves
    // across the control, so a stretched control grows evenly around it.
    const glm::vec2 reference = cornerMin + (cornerMax - cornerMin) * pivot;
    const glm::vec2 topLeft = reference + anchoredPosition - size * pivot;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

} // namespace qelmo
