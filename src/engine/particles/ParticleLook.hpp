// How an effect's particles look and move, as content describes them: colour over life,
// emission rate and burst, lifetime, speed, size, gravity and the emitter's shape.
#pragma once

#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace qelmo {

enum class EmitterShape {
    Sphere, ///< every direction
    Cone,   ///< upwards within 25 degrees
    Ring,   ///< outwards along the ground from a circle
};

/// "Sphere", "Cone" or "Ring" exactly; no value for another name.
std::optional<EmitterShape> ParseEmitterShape(std::string_view name);

struct ParticleLook {
    glm::vec4 color{1.0f, 0.9f, 0.5f, 1.0f};
    glm::vec4 endColor{1.0f, 0.4f, 0.1f, 0.0f};
    float rate = 20.0f;    ///< particles per second while emitting
    int burst = 10;        ///< particles emitted at once on start
    float lifetime = 0.8f; ///< seconds
    float speed = 1.5f;    ///< metres per second at birth
    float size = 0.2f;     ///< metres across
    float gravity = -1.0f; ///< metres per second squared along y
    EmitterShape shape = EmitterShape::Sphere;
};

} // namespace qelmo
