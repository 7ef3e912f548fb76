// Geometry behind the physics: overlap tests and ray tests between world-space shapes.
// Internal to the physics module.
#pragma once

#include "engine/physics/Collider.hpp"

#include <optional>

namespace qelmo::shape {

/// Whether the two shapes overlap; touching counts.
bool Overlap(const WorldShape& first, const WorldShape& second);

struct RayResult {
    float distance;
    glm::vec3 normal;
};
/// The first point where a ray from `origin` along unit `direction` enters the shape, within
/// `maxDistance`. A ray that starts inside the shape does not hit it.
std::optional<RayResult> Cast(const WorldShape& shape, const glm::vec3& origin,
                              const glm::vec3& direction, float maxDistance);

} // namespace qelmo::shape
