// A ray in world space: what a camera casts through a screen point and what physics tests
// colliders against.
#pragma once

#include <glm/vec3.hpp>

namespace qelmo {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1}; // need not be normalised
};

} // namespace qelmo
