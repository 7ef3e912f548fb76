// A body that the physics step moves by its velocity. There are no collisions or contact
// forces: bodies pass through each other and report trigger overlaps. Gravity is off unless
// asked for, since there is no ground to stop a falling body.
#pragma once

#include "engine/core/Component.hpp"

#include <glm/vec3.hpp>

namespace qelmo {

class RigidBody : public Component {
public:
    /// World units per second, applied on every fixed step.
    glm::vec3 velocity{0, 0, 0};
    /// Degrees per second about each world axis.
    glm::vec3 angularVelocity{0, 0, 0};
    bool useGravity = false;
    /// A kinematic body is moved only by code; its velocity is ignored.
    bool isKinematic = false;

    /// No velocity, no turning and no gravity: a physics step leaves it where it is.
    bool AtRest() const {
        return !useGravity && velocity == glm::vec3(0) && angularVelocity == glm::vec3(0);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace qelmo
