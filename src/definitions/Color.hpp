// An RGBA colour of authored content, each channel in 0..1.
#pragma once

namespace qelmo {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
};

} // namespace qelmo
