/*
 * Picks a reference resolution by window shape and derives the canvas scale and size; a square
 * window counts as landscape.
 */
#include "engine/ui/CanvasScaling.hpp"

#include <algorithm>

namespace qelmo {

glm::vec2 CanvasScaling::ReferenceFor(glm::vec2 screenPixels) {
    return screenPixels.y > screenPixels.x ? kPortraitReferenceResolution : kReferenceResolution;
}

CanvasScaling CanvasScaling::ForScreen(glm::vec2 screenPixels) {
    return ForScreen(screenPixels, ReferenceFor(screenPixels));
}

CanvasScaling CanvasScaling::ForScreen(glm::vec2 screenPixels, glm::vec2 referenceResolution) {
    CanvasScaling scaling;
    if (screenPixels.x <= 0.0f || screenPixels.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f) {
        scaling.size = referenceResolution;
        return scaling;
    }
    // A 1920 by 1200 window against 1280 by 720 has ratios 1.5 and 1.67; scale 1.5 gives a 1280 by
    // 800 canvas.
    scaling.scale =
        std::min(screenPixels.x / referenceResolution.x, screenPixels.y / referenceResolution.y);
    scaling.size = screenPixels / scaling.scale;
    return scaling;
}

} // namespace qelmo
