// How a window maps onto the screen-space canvas. Screens are laid out for a reference
// resolution chosen by the window's shape: landscape 1280 by 720 for a window wider than
// tall, portrait 480 by 854 for one taller than wide (a phone held upright), narrow enough
// that the smallest text stays readable on a phone. A window of another size scales the
// canvas by the smaller of the two ratios, so the whole reference area always fits and the
// longer side gains room instead of cutting controls off. Controls keep their size in canvas
// units; touch targets scale with the window. Screens that reflow for a tall window ask
// IsPortrait.
#pragma once

#include "engine/ui/UiRect.hpp"

#include <glm/vec2.hpp>

namespace qelmo {

/// The size screens are authored for: landscape 1280 by 720.
inline constexpr glm::vec2 kReferenceResolution{1280.0f, 720.0f};
/// The size for a window taller than wide.
inline constexpr glm::vec2 kPortraitReferenceResolution{480.0f, 854.0f};

struct CanvasScaling {
    float scale = 1.0f;                   ///< window pixels per canvas unit
    glm::vec2 size{kReferenceResolution}; ///< the canvas in canvas units

    /// Scaling for a window of `screenPixels` against the reference for its shape; an empty
    /// window keeps scale 1.
    static CanvasScaling ForScreen(glm::vec2 screenPixels);
    static CanvasScaling ForScreen(glm::vec2 screenPixels, glm::vec2 referenceResolution);
    /// The reference resolution for a window of `screenPixels`.
    static glm::vec2 ReferenceFor(glm::vec2 screenPixels);

    glm::vec2 ToCanvas(glm::vec2 pixels) const { return pixels / scale; }
    glm::vec2 ToPixels(glm::vec2 units) const { return units * scale; }
    UiRect ToPixels(const UiRect& units) const { return units.Scaled(scale); }
    UiRect Bounds() const { return {0.0f, 0.0f, size.x, size.y}; }
    /// The canvas is taller than wide: screens stack what sits side by side.
    bool IsPortrait() const { return size.y > size.x; }
};

} // namespace qelmo
