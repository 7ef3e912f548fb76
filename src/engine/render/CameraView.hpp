// What a camera sees: its pose, lens and clear colour, with the matrices and the
// screen-to-world ray derived from them. Plain maths, usable headless (picking works
// without a window).
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ray.hpp"

namespace qelmo {

struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; ///< identity looks along +z with +y up
    float fieldOfView = 60.0f;                  ///< vertical, degrees
    /// On a screen narrower than this width to height, the view opens upward and downward so
    /// it still shows what a screen of this shape shows from side to side (a phone held
    /// upright sees the whole field); 0 keeps the vertical angle on every screen.
    float narrowestAspect = 0.0f;
    float nearClip = 0.1f;  ///< metres
    float farClip = 200.0f; ///< metres
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    glm::vec3 Forward() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    /// The tangent of half the vertical angle the view opens on a screen of `aspect`.
    float HalfHeightSlope(float aspect) const;

    /// The ray from the eye through a screen point in pixels (origin at the top-left
    /// corner, y down, as pointer events report it) on a screen of `screenSize` pixels; its
    /// direction has length 1.
    Ray ScreenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const;

    /// Pixel position (top-left origin) of a world point; z is the distance along the view
    /// direction, negative behind the camera.
    glm::vec3 WorldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const;
};

} // namespace qelmo
