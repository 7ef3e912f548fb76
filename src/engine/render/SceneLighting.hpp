// How a 3D scene is lit and fogged: one directional light, an ambient colour, and linear
// distance fog. Defaults give a neutral daylight look without fog.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace qelmo {

struct LinearFog {
    bool enabled = false;
    glm::vec4 color{0.5f, 0.5f, 0.5f, 1.0f};
    float startDistance = 10.0f; ///< metres from the eye where fog begins
    float endDistance = 60.0f;   ///< metres where fog hides everything
};

struct SceneLighting {
    glm::vec3 lightDirection{-0.4f, -1.0f, 0.5f}; ///< the way light travels; need not be unit
    glm::vec3 lightColor{1.0f, 0.96f, 0.9f};
    float lightIntensity = 1.0f;
    glm::vec3 ambientColor{0.35f, 0.38f, 0.45f};
    LinearFog fog;
};

} // namespace qelmo
