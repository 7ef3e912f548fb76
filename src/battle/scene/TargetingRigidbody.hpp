// Moves its object in a straight line toward a point at a set speed through the object's
// rigid body, and stops on the first frame after it has passed the point. Walking units
// and flying damage carriers use it.
#pragma once

#include "engine/core/Component.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace qelmo {

class RigidBody;

class TargetingRigidbody : public Component {
public:
    float speed = 2;
    glm::vec3 target{0};
    glm::vec3 desiredVelocity{0};
    glm::quat desiredRotation{1, 0, 0, 0};
    float lastSqrMag = 0;

    bool IsMoving() const { return isMoving_; }
    /// Heads for `target` at `speed` units per second; nothing starts when the object is
    /// already there or the speed is 0.
    void StartMove(const glm::vec3& target, float speed);
    void StopMove();

protected:
    void FixedUpdate() override;
    void Update() override;

private:
    RigidBody* Body();

    RigidBody* body_ = nullptr;
    bool isMoving_ = false;
};

} // namespace qelmo
