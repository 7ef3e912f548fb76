// The camera component: the lens (field of view, clip distances) and background colour of a
// view whose pose is its object's transform. It answers the screen-to-world ray the pointer
// picks with and the screen point of a world position (for widgets that follow a unit), both
// on the world's screen size, so they work headless as well as in a window.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Ray.hpp"
#include "engine/render/CameraView.hpp"

namespace qelmo {

class World;

class Camera : public Component {
public:
    float fieldOfView = 60.0f;    ///< vertical, degrees
    float narrowestAspect = 0.0f; ///< see CameraView: a narrower screen still sees this width
    float nearClip = 0.1f;        ///< metres
    float farClip = 200.0f;       ///< metres
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    /// The lens and the object's current world pose.
    CameraView View() const;
    /// The ray from the eye through a screen point in pixels (top-left origin, y down).
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    /// Pixel position of a world point; z is its depth in front of the camera (negative
    /// behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

    /// The scene's main camera: the first running camera, in order of attachment; nullptr
    /// when there is none.
    static Camera* Main(const World& world);
};

} // namespace qelmo
