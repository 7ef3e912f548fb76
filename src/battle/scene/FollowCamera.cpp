#include "battle/scene/FollowCamera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace qelmo {

void FollowCamera::FixedUpdate() {
    if (!GetWorld().Drawn()) {
        return; // a camera nobody looks through need not move
    }
    GameObject* followed = target.Get();
    const glm::vec3 targetPoint = followed ? followed->GetTransform().Position() : glm::vec3(0);
    // The target's yaw is the heading of its forward direction: a pitch-yaw-roll split of
    // its rotation would fold a half-turn into pitch and roll and lose the yaw.
    float yaw = yRotation;
    if (useTargetYRotation && followed) {
        const glm::vec3 forward = followed->GetTransform().Rotation() * glm::vec3(0, 0, 1);
        yaw = glm::degrees(std::atan2(forward.x, forward.z));
    }
    const glm::quat view = glm::quat(glm::radians(glm::vec3(xRotation, yaw, 0)));
    const glm::vec3 direction = view * glm::vec3(0, 0, 1);
    const glm::vec3 wanted = targetPoint + targetOffset - direction * zoomDistance;

    Transform& transform = GetTransform();
    const float share = std::clamp(damping * GetTime().FixedDeltaTime(), 0.0f, 1.0f);
    transform.SetPosition(transform.Position() + (wanted - transform.Position()) * share);
    transform.LookAt(targetPoint + targetOffset);

    if (zoomByAspectRatio && zoomByAspectRatioHeight != 0 && zoomByAspectRatioWidth != 0) {
        const glm::ivec2 screen = GetWorld().ScreenSize();
        if (screen.y > 0) {
            const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
            const float factor = 1 - aspect / (zoomByAspectRatioWidth / zoomByAspectRatioHeight);
            zoomDistance = std::max(factor, zoomByAspectRatioMin) * 20;
        }
    }
}

} // namespace qelmo
