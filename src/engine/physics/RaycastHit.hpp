// A ray and the first thing it hit.
#pragma once

#include <glm/vec3.hpp>

namespace qelmo {

class Collider;

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1}; // need not be normalised
};

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

} // namespace qelmo
