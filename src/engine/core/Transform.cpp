/*
 * Works out world-space placement from local values and the parent chain. Setters given world
 * values convert them to the parent's space, then store them through Change. Points go through the
 * cached matrices and so feel scale, while directions and axes use the rotations alone. A matrix
 * is rebuilt only when the newest stamp on the chain differs from the one it was built under.
 */
#include "engine/core/Transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <atomic>
#include <cmath>

namespace qelmo {

std::uint64_t Transform::NextStamp() {
    // One count serves all transforms, so a new stamp exceeds every earlier one and raises its
    // chain's maximum. The first is 1, so a cache marked 0 never matches.
    static std::atomic<std::uint64_t> count{0};
    return ++count;
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    Change(localRotation_, glm::normalize(rotation));
}

// Yaw is applied last (R = yaw * pitch * roll) so that the common case, a turn about the up
// axis, never meets gimbal lock; that only happens looking straight up or down.
glm::vec3 Transform::LocalEulerAngles() const {
    glm::mat3 m = glm::mat3_cast(localRotation_); // m[column][row]
    // Column 2 is the turned +z axis. The root is never negative, which holds pitch within 90
    // degrees either way: a pitch of 120 reads back as 60, with yaw and roll 180.
    float pitch = std::atan2(-m[2][1], std::sqrt(m[2][0] * m[2][0] + m[2][2] * m[2][2]));
    float yaw = 0;
    float roll = 0;
    if (std::abs(std::cos(pitch)) > 1e-4f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // At pitch 90, yaw 30 and roll 10 read back as yaw 20, roll 0.
        yaw = std::atan2(-m[0][2], m[0][0]); // roll folds into yaw when looking straight up
    }
    return glm::degrees(glm::vec3(pitch, yaw, roll));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    glm::vec3 radians = glm::radians(degrees);
    Change(localRotation_, glm::normalize(glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) *
                                          glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
                                          glm::angleAxis(radians.z, glm::vec3(0, 0, 1))));
}

glm::vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
    Change(localPosition_, parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // Undoes the parent times local of Rotation(): under a parent yawed 90, a world yaw of 120 is
    // stored as 30.
    glm::quat local = parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation;
    Change(localRotation_, glm::normalize(local));
}

glm::vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition_);
    matrix *= glm::mat4_cast(localRotation_);
    return glm::scale(matrix, localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    const std::uint64_t stamp = ChainStamp();
    // With own stamp 5 and parent stamp 8 the matrix is kept under 8, until a change to either
    // takes a higher number.
    if (worldStamp_ != stamp) {
        world_ = parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
        worldStamp_ = stamp;
    }
    return world_;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    const std::uint64_t stamp = ChainStamp();
    if (inverseStamp_ != stamp) {
        inverse_ = glm::inverse(LocalToWorldMatrix());
        inverseStamp_ = stamp;
    }
    return inverse_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return Rotation() * local;
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 direction = target - Position();
    // This is a squared length, so targets nearer than 1e-6 units count as the same place; a zero
    // vector cannot be normalised.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    direction = glm::normalize(direction);
    glm::vec3 up = worldUp;
    // Within about 0.8 degrees of the up axis, the sideways axis built from both vectors nearly
    // vanishes, so another up is used.
    if (std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f) {
        up = glm::vec3(0, 0, 1);
    }
    // quatLookAtLH keeps +z as forward, matching Forward().
    SetRotation(glm::quatLookAtLH(direction, up));
}

} // namespace qelmo
