// The rotation that turns +z (forward) toward a direction, with +y kept up where it can be.
#pragma once

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace qelmo {

/// Identity for a zero direction; straight up or down uses +z as the up hint.
inline glm::quat LookRotation(const glm::vec3& direction) {
    if (glm::dot(direction, direction) < 1e-12f) {
        return glm::quat(1, 0, 0, 0);
    }
    const glm::vec3 forward = glm::normalize(direction);
    const glm::vec3 up = std::abs(forward.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(forward, up);
}

} // namespace qelmo
