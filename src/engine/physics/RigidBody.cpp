/*
 * Enabling lists the body with its world's Physics, which moves it; disabling takes it off.
 */
#include "engine/physics/RigidBody.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/Physics.hpp"

namespace qelmo {

void RigidBody::OnEnable() {
    Physics::Of(GetWorld()).Add(*this);
}

void RigidBody::OnDisable() {
    Physics::Of(GetWorld()).Remove(*this);
}

} // namespace qelmo
