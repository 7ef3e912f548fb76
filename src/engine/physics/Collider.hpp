// Collision shapes for ray casts and trigger overlaps: spheres, capsules and boxes, placed by
// their object's transform (position, rotation and scale). There is no collision response: a
// collider is hit by rays and reports overlaps, nothing pushes it. A collider takes part only
// while it is enabled on an active object.
#pragma once

#include "engine/core/Component.hpp"

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace qelmo {

class RigidBody;

/// A collider placed in world space: a core (a point, a segment or a box) grown by a radius.
struct WorldShape {
    enum class Kind { Point, Segment, Box };
    Kind kind = Kind::Point;
    glm::vec3 a{0};                 // the point, the first end, or the box centre
    glm::vec3 b{0};                 // the second end of a segment
    glm::quat rotation{1, 0, 0, 0}; // box orientation
    glm::vec3 halfExtents{0};       // box half sizes
    float radius = 0;
};

class Collider : public Component {
public:
    /// Offset of the shape's centre in the object's local space.
    glm::vec3 center{0, 0, 0};
    /// A trigger reports overlaps to the components of both objects (OnTriggerEnter/Exit).
    /// Overlaps are reported when at least one of the two is a trigger and at least one has a
    /// rigid body on its object or an ancestor; they are checked on every fixed step.
    bool isTrigger = false;

    virtual WorldShape Shape() const = 0;
    /// The rigid body this collider moves with (on its object or an ancestor), or nullptr.
    RigidBody* AttachedRigidBody() const;
    std::uint64_t Id() const { return id_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t id_ = 0;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    WorldShape Shape() const override;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };
    float radius = 0.5f;
    float height = 2.0f; // end to end, caps included
    Axis direction = Axis::Y;
    /// Kept between calls while neither the settings above nor the transform change: every
    /// character carries one, checked on each fixed step.
    WorldShape Shape() const override;

private:
    struct Settings {
        glm::vec3 center;
        float radius;
        float height;
        Axis direction;
    };
    WorldShape ComputeShape() const;
    mutable Settings keptSettings_{};
    mutable std::uint64_t keptVersion_ = 0; ///< 0: nothing kept yet
    mutable WorldShape keptShape_;
};

class BoxCollider : public Collider {
public:
    glm::vec3 size{1, 1, 1};
    WorldShape Shape() const override;
};

} // namespace qelmo
