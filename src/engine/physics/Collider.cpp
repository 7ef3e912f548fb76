/*
 * Places colliders in world space for the physics queries and signs them in and out of their
 * world's Physics. Each Shape() reduces local settings and the transform to a WorldShape, whose
 * scale is already applied, so queries need no transform. Capsules keep their last result.
 */
#include "engine/physics/Collider.hpp"

#include <cstring>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/RigidBody.hpp"

#include <algorithm>
#include <cmath>

namespace qelmo {

namespace {
float MaxAbs(float first, float second) {
    return std::max(std::abs(first), std::abs(second));
}
} // namespace

RigidBody* Collider::AttachedRigidBody() const {
    return GetGameObject().GetComponentInParent<RigidBody>();
}

// Enabling again brings a new id, so pairs recorded under the earlier one cannot match.
void Collider::OnEnable() {
    id_ = Physics::Of(GetWorld()).Add(*this);
}

void Collider::OnDisable() {
    Physics::Of(GetWorld()).Remove(*this);
}

WorldShape SphereCollider::Shape() const {
    const Transform& transform = GetTransform();
    glm::vec3 scale = transform.LossyScale();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Point;
    shape.a = transform.TransformPoint(center);
    // A sphere cannot stretch, so the largest absolute scale counts: radius 0.5 under scale (1,
    // -3, 2) becomes 1.5.
    shape.radius = radius * std::max(MaxAbs(scale.x, scale.y), std::abs(scale.z));
    return shape;
}

WorldShape CapsuleCollider::Shape() const {
    Settings settings;
    std::memset(&settings, 0, sizeof settings); // compared bit for bit: a sign flip is a change
    settings.center = center;
    settings.radius = radius;
    settings.height = height;
    settings.direction = direction;
    const std::uint64_t version = GetTransform().Version();
    if (keptVersion_ != version || std::memcmp(&keptSettings_, &settings, sizeof settings) != 0) {
        keptShape_ = ComputeShape();
        keptSettings_ = settings;
        keptVersion_ = version;
    }
    return keptShape_;
}

WorldShape CapsuleCollider::ComputeShape() const {
    const Transform& transform = GetTransform();
    glm::vec3 scale = glm::abs(transform.LossyScale());
    int axis = static_cast<int>(direction);
    glm::vec3 localAxis(0);
    localAxis[axis] = 1;
    // The two other axes set the thickness; for Y these are Z and X.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float scaledRadius = radius * across;
    // Height includes the caps: height 2 and radius 0.5 unscaled leave a half core of 0.5. A
    // capsule shorter than its own width shrinks to a sphere.
    float halfCore = std::max(0.0f, height * scale[axis] / 2 - scaledRadius);
    glm::vec3 middle = transform.TransformPoint(center);
    // Rotation alone is applied here, since halfCore already holds the scale.
    glm::vec3 along = transform.Rotation() * localAxis * halfCore;
    WorldShape shape;
    shape.kind = WorldShape::Kind::Segment;
    shape.a = middle - along;
    shape.b = middle + along;
    shape.radius = scaledRadius;
    return shape;
}

WorldShape BoxCollider::Shape() const {
    const Transform& transform = GetTransform();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    shape.a = transform.TransformPoint(center);
    shape.rotation = transform.Rotation();
    // Mirroring scales are made positive because the box tests need half extents that are not
    // negative.
    shape.halfExtents = glm::abs(size * transform.LossyScale()) / 2.0f;
    return shape;
}

} // namespace qelmo
