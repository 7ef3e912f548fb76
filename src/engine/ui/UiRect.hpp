// An axis-aligned rectangle on the screen-space canvas: origin at the top-left, x to the
// right, y down. The same type holds canvas units (layout, hit testing) and window pixels
// (the draw list); which one is said where it is used.
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace qelmo {

struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    glm::vec2 Position() const { return {x, y}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Left and top edges are inside, right and bottom edges are not, so two rectangles that
    /// share an edge never both contain a point on it.
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.y >= y && point.x < Right() && point.y < Bottom();
    }

    /// The overlap of two rectangles; zero-sized (not negative) when they do not meet.
    UiRect Intersection(const UiRect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        const float right = std::min(Right(), other.Right());
        const float bottom = std::min(Bottom(), other.Bottom());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }

    UiRect Scaled(float factor) const {
        return {x * factor, y * factor, width * factor, height * factor};
    }

    bool operator==(const UiRect&) const = default;
};

} // namespace qelmo
