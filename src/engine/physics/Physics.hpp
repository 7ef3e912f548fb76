// Physics-lite: moves rigid bodies by their velocity on the fixed step, reports trigger
// overlaps to the components that listen for them (TriggerListener) and answers ray casts.
// Colliders and bodies sign themselves in while enabled on an active object. Overlap pairs that
// end because a collider went away (disabled or destroyed) end quietly, with no exit report;
// while the world holds no listener no overlap is tested, and known ones end quietly too.
#pragma once

#include "engine/core/WorldSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RaycastHit.hpp"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace qelmo {

class RigidBody;
class World;

class Physics : public WorldSystem {
public:
    explicit Physics(World& world) : world_(world) {}

    /// The physics of `world` (made on first use).
    static Physics& Of(World& world);

    /// World units per second squared, for bodies with useGravity.
    glm::vec3 gravity{0, -9.81f, 0};

    /// The nearest collider hit by `ray` within `maxDistance`; triggers count unless told.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e30f,
                                      bool hitTriggers = true) const;
    /// Whether two colliders overlap now (touching counts).
    static bool Overlaps(const Collider& first, const Collider& second);

    /// One fixed step of `seconds`: moves bodies, then reports trigger overlaps that began or
    /// ended.
    void FixedStep(float seconds) override;

    // Signing in and out, done by the components themselves.
    std::uint64_t Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    void MoveBodies(float seconds);
    void ReportTriggers();

    World& world_;
    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::vector<Pair> touching_; ///< sorted
    // Reused every step, so trigger checks allocate nothing once the scene has settled.
    std::vector<std::optional<WorldShape>> shapes_;
    std::vector<bool> moving_;
    std::vector<Pair> nowTouching_;
    std::uint64_t nextColliderId_ = 1;
};

} // namespace qelmo
