/*
 * Each fixed step moves the camera part of the way to a point zoomDistance behind the target and
 * turns it to face the target plus its offset. The optional zoom from the screen's aspect ratio is
 * computed last, so it takes effect on the next step.
 */
#include "battle/FollowCamera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace qelmo {

void FollowCamera::FixedUpdate() {
    GameObject* followed = target.Get();
    const glm::vec3 targetPoint = followed ? followed->GetTransform().Position() : glm::vec3(0);
    const float yaw = useTargetYRotation && followed
                          ? glm::degrees(glm::eulerAngles(followed->GetTransform().Rotation()).y)
                          : yRotation;
    const glm::quat view = glm::quat(glm::radians(glm::vec3(xRotation, yaw, 0)));
    const glm::vec3 direction = view * glm::vec3(0, 0, 1);
    const glm::vec3 wanted = targetPoint + targetOffset - direction * zoomDistance;

    Transform& transform = GetTransform();
    // With damping 5 and a 0.02 s step the camera covers a tenth of the gap; the clamp prevents
    // overshooting.
    const float share = std::clamp(damping * GetTime().FixedDeltaTime(), 0.0f, 1.0f);
    transform.SetPosition(transform.Position() + (wanted - transform.Position()) * share);
    transform.LookAt(targetPoint + targetOffset);

    if (zoomByAspectRatio && zoomByAspectRatioHeight != 0 && zoomByAspectRatioWidth != 0) {
        const glm::ivec2 screen = GetWorld().ScreenSize();
        if (screen.y > 0) {
            const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
            const float factor = 1 - aspect / (zoomByAspectRatioWidth / zoomByAspectRatioHeight);
            // At half the reference aspect the factor is 0.5, giving a distance of 10 unless the
            // minimum is larger.
            zoomDistance = std::max(factor, zoomByAspectRatioMin) * 20;
        }
    }
}

} // namespace qelmo
