// How a window maps onto the screen-space canvas. Screens are laid out for a reference
// resolution; a window of another size scales the canvas by the smaller of the two ratios, so
// the whole reference area always fits and the longer side gains room instead of cutting
// controls off. Controls keep their size in canvas units; touch targets scale with the window.
#pragma once

#include "engine/ui/UiRect.hpp"

#include <glm/vec2.hpp>

namespace qelmo {

/// The size screens are authored for: landscape 1280 by 720.
inline constexpr glm::vec2 kReferenceResolution{1280.0f, 720.0f};

struct CanvasScaling {
    float scale = 1.0f;                   ///< window pixels per canvas unit
    glm::vec2 size{kReferenceResolution}; ///< the canvas in canvas units

    /// Scaling for a window of `screenPixels`; an empty window keeps scale 1.
    static CanvasScaling ForScreen(glm::vec2 screenPixels,
                                   glm::vec2 referenceResolution = kReferenceResolution);

    glm::vec2 ToCanvas(glm::vec2 pixels) const { return pixels / scale; }
    glm::vec2 ToPixels(glm::vec2 units) const { return units * scale; }
    UiRect ToPixels(const UiRect& units) const { return units.Scaled(scale); }
    UiRect Bounds() const { return {0.0f, 0.0f, size.x, size.y}; }
};

} // namespace qelmo
