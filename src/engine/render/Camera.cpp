/*
 * Builds a fresh CameraView from the lens fields and the transform's current pose on each call and
 * leaves the maths to it, so no pose is kept here that could go stale.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace qelmo {

CameraView Camera::View() const {
    CameraView view;
    view.position = GetTransform().Position();
    view.rotation = GetTransform().Rotation();
    view.fieldOfView = fieldOfView;
    view.narrowestAspect = narrowestAspect;
    view.nearClip = nearClip;
    view.farClip = farClip;
    view.backgroundColor = backgroundColor;
    return view;
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    return View().ScreenPointToRay(screenPoint, glm::vec2(GetWorld().ScreenSize()));
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return View().WorldToScreenPoint(world, glm::vec2(GetWorld().ScreenSize()));
}

// A disabled camera, or one on an inactive object, is passed over, so switching the first one off
// hands the view to the next.
Camera* Camera::Main(const World& world) {
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace qelmo
