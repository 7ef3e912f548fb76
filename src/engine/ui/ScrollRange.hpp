// The scroll offset of content seen through a viewport, along one axis. Offset 0 shows the
// start (top or left) of the content; the largest offset shows its end at the viewport's far
// edge. Content shorter than the viewport does not scroll.
#pragma once

#include <algorithm>

namespace qelmo {

/// The largest offset that still keeps the viewport filled with content.
inline float MaxScrollOffset(float contentLength, float viewportLength) {
    return std::max(0.0f, contentLength - viewportLength);
}

inline float ClampScrollOffset(float offset, float contentLength, float viewportLength) {
    return std::clamp(offset, 0.0f, MaxScrollOffset(contentLength, viewportLength));
}

/// The offset as a share of the scrollable distance: 0 at the start, 1 at the end (0 when the
/// content does not scroll).
inline float NormalizedScrollOffset(float offset, float contentLength, float viewportLength) {
    const float range = MaxScrollOffset(contentLength, viewportLength);
    return range > 0.0f ? std::clamp(offset / range, 0.0f, 1.0f) : 0.0f;
}

} // namespace qelmo
