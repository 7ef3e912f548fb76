// The battle camera's follow mode: it trails a target smoothly from a set pitch, yaw and
// distance, on the physics step. The battle manager switches it off while it zooms in on
// an acting unit and back on once the camera has flown back to its start pose.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <glm/vec3.hpp>

namespace qelmo {

class FollowCamera : public Component {
public:
    /// Followed object; the origin when none.
    Ref<GameObject> target;
    glm::vec3 targetOffset{0};
    /// Share of the remaining way covered per second.
    float damping = 2;
    float xRotation = 0; // degrees of pitch
    float yRotation = 0; // degrees of yaw
    bool useTargetYRotation = false;
    float zoomDistance = 10;
    bool zoomByAspectRatio = false;
    float zoomByAspectRatioWidth = 0;
    float zoomByAspectRatioHeight = 0;
    float zoomByAspectRatioMin = 0;

protected:
    void FixedUpdate() override;
};

} // namespace qelmo
