// Number conversions shared by the battle rules. Stats are single-precision floats and the
// rules truncate or round them up to whole numbers in many places; authored content can
// hold any value, so conversions saturate instead of overflowing.
#pragma once

#include <cmath>
#include <limits>

namespace qelmo {

/// Truncates toward zero; NaN gives 0 and values beyond int's range give its ends.
inline int TruncToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr float kMax = 2147483520.0f; // the largest float below 2^31
    if (value >= kMax) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -kMax) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

/// Rounds up to a whole number (single precision in, int out).
inline int CeilToInt(float value) {
    return TruncToInt(std::ceil(value));
}

} // namespace qelmo
