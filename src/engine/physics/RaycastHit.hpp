// The first thing a ray hit.
#pragma once

#include "engine/core/Ray.hpp"

#include <glm/vec3.hpp>

namespace qelmo {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

} // namespace qelmo
