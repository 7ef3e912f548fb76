// Where a game object is: position, rotation and scale relative to its parent (local), and the
// same in world space computed through the parent chain. The parent link is set by
// GameObject::SetParent; a transform never outlives its object. The world matrix and its
// inverse are kept between changes, since physics and anchors ask for them many times a frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace qelmo {

class Transform {
public:
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position) { Change(localPosition_, position); }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) { Change(localScale_, scale); }
    /// Local rotation as Euler angles in degrees: pitch x, yaw y, roll z, applied roll first
    /// and yaw last, so a yaw alone reads back as itself at any heading. Read back in
    /// (-180, 180] each.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    /// The world scale, ignoring any skew a rotated parent may add.
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    /// Unit axes in world space; forward is +z, up is +y, right is +x.
    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;

    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns so that Forward points at `target` (no turn when it is at the same place).
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    const Transform* Parent() const { return parent_; }
    /// Changes whenever this transform or one above it changes, so world-space results worked
    /// out from it can be kept until then.
    std::uint64_t Version() const { return ChainStamp(); }

private:
    friend class GameObject;
    static std::uint64_t NextStamp();
    // Every change takes a fresh number from one rising count, so a kept matrix is current
    // exactly while the newest number along the parent chain is the one it was made with.
    void Touch() { stamp_ = NextStamp(); }
    // Physics sets every body's place each step, most often to where it already is: kept
    // matrices stay good unless a bit actually changes.
    template <typename Value> void Change(Value& field, const Value& value) {
        if (std::memcmp(&field, &value, sizeof(Value)) != 0) {
            field = value;
            Touch();
        }
    }
    std::uint64_t ChainStamp() const {
        return parent_ ? std::max(stamp_, parent_->ChainStamp()) : stamp_;
    }

    const Transform* parent_ = nullptr;
    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
    std::uint64_t stamp_ = NextStamp();
    mutable std::uint64_t worldStamp_ = 0; ///< 0: not worked out yet
    mutable glm::mat4 world_{1.0f};
    mutable std::uint64_t inverseStamp_ = 0;
    mutable glm::mat4 inverse_{1.0f};
};

} // namespace qelmo
