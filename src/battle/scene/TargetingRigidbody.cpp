/*
 * Moves an object along a straight line with a velocity fixed when the move starts. StartMove
 * works out velocity and rotation, FixedUpdate applies them on each physics step, and Update
 * watches the distance to the target and ends the move when it grows. The moving flag gates both
 * updates, so a stopped object is left alone.
 */
#include "battle/scene/TargetingRigidbody.hpp"

#include "battle/scene/LookRotation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/RigidBody.hpp"

#include <glm/geometric.hpp>

#include <limits>

namespace qelmo {

RigidBody* TargetingRigidbody::Body() {
    if (!body_) {
        body_ = GetGameObject().GetComponent<RigidBody>();
    }
    return body_;
}

void TargetingRigidbody::StartMove(const glm::vec3& newTarget, float newSpeed) {
    target = newTarget;
    speed = newSpeed;
    // Infinity lets the first Update record its distance without stopping.
    lastSqrMag = std::numeric_limits<float>::infinity();
    const glm::vec3 offset = target - GetTransform().Position();
    const float length = glm::length(offset);
    const glm::vec3 velocity = length > 0 ? offset / length * speed : glm::vec3(0);
    if (glm::length(velocity) <= 0) {
        // Nowhere to go: a move still running must not carry on toward its old end point.
        StopMove();
        return;
    }
    desiredVelocity = velocity;
    desiredRotation = LookRotation(velocity);
    isMoving_ = true;
}

void TargetingRigidbody::StopMove() {
    desiredVelocity = glm::vec3(0);
    if (RigidBody* body = Body()) {
        body->velocity = glm::vec3(0);
    }
    isMoving_ = false;
}

void TargetingRigidbody::FixedUpdate() {
    if (!isMoving_) {
        return;
    }
    if (RigidBody* body = Body()) {
        body->velocity = desiredVelocity;
    }
    GetTransform().SetRotation(desiredRotation);
}

void TargetingRigidbody::Update() {
    if (!isMoving_) {
        return;
    }
    const glm::vec3 offset = target - GetTransform().Position();
    const float sqrMag = glm::dot(offset, offset);
    // Squared distances of 4, 1, 0.04 and then 0.36 stop the move at 0.36.
    if (sqrMag > lastSqrMag) {
        StopMove();
        return;
    }
    lastSqrMag = sqrMag;
}

} // namespace qelmo
