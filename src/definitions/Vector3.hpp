// A position, rotation (Euler degrees) or size of authored content.
#pragma once

namespace qelmo {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vector3&) const = default;
};

} // namespace qelmo
