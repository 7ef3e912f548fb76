/*
 * Keeps lists of the enabled colliders and bodies and works through them on each fixed step and
 * ray cast. A step moves the bodies first, so overlaps are judged at their new places. Trigger
 * reports come from comparing this step's overlapping pairs with those remembered in touching_: a
 * new pair is an enter, a vanished one an exit. Pairs hold ids rather than pointers, so the memory
 * never refers to a collider that has gone.
 */
#include "engine/physics/Physics.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/TriggerListener.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/ShapeQueries.hpp"

#include <algorithm>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qelmo {

Physics& Physics::Of(World& world) {
    return world.GetSystem<Physics>();
}

// Ids count upward and are not handed out twice, so a remembered pair cannot be mistaken for a
// later collider's.
std::uint64_t Physics::Add(Collider& collider) {
    colliders_.push_back(&collider);
    return nextColliderId_++;
}

void Physics::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    std::uint64_t id = collider.Id();
    // Forgetting the pairs here is what makes them end without an exit report. Erasing keeps the
    // rest in order, as the binary search requires.
    std::erase_if(touching_,
                  [id](const Pair& pair) { return pair.first == id || pair.second == id; });
}

void Physics::Add(RigidBody& body) {
    bodies_.push_back(&body);
}

void Physics::Remove(RigidBody& body) {
    std::erase(bodies_, &body);
}

bool Physics::Overlaps(const Collider& first, const Collider& second) {
    return shape::Overlap(first.Shape(), second.Shape());
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance,
                                           bool hitTriggers) const {
    // A direction shorter than about 1e-6 cannot be normalized reliably, so it hits nothing.
    if (glm::dot(ray.direction, ray.direction) < 1e-12f) {
        return std::nullopt;
    }
    // With unit length, maxDistance and the reported distance are in world units whatever length
    // the caller's direction had.
    glm::vec3 direction = glm::normalize(ray.direction);
    std::optional<RaycastHit> nearest;
    for (Collider* collider : colliders_) {
        if ((collider->isTrigger && !hitTriggers) || collider->IsDestroyed()) {
            continue;
        }
        auto hit = shape::Cast(collider->Shape(), ray.origin, direction, maxDistance);
        // On equal distances the collider signed in earlier wins. Cast gives no hit for a shape
        // the ray starts in, so such a collider does not hide those beyond it.
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = RaycastHit{collider, ray.origin + direction * hit->distance, hit->normal,
                                 hit->distance};
        }
    }
    return nearest;
}

void Physics::FixedStep(float seconds) {
    MoveBodies(seconds);
    ReportTriggers();
}

void Physics::MoveBodies(float seconds) {
    for (RigidBody* body : bodies_) {
        // A body at rest is left alone: setting it where it is would only round its place.
        if (body->isKinematic || body->IsDestroyed() || body->AtRest()) {
            continue;
        }
        if (body->useGravity) {
            // Velocity changes before position: from rest under the default gravity, a step of
            // 0.02 s gives -0.1962 and moves the body by -0.003924.
            body->velocity += gravity * seconds;
        }
        Transform& transform = body->GetTransform();
        transform.SetPosition(transform.Position() + body->velocity * seconds);
        if (glm::dot(body->angularVelocity, body->angularVelocity) > 0) {
            // Multiplying the turn on the left applies it about the world axes; 90 degrees per
            // second over 0.02 s turns by 1.8 degrees.
            glm::quat turn(glm::radians(body->angularVelocity * seconds));
            transform.SetRotation(turn * transform.Rotation());
        }
    }
}

void Physics::ReportTriggers() {
    if (world_.TriggerListenerCount() == 0) {
        // Nobody to tell: a listener that comes later hears of the overlaps of its time.
        touching_.clear();
        return;
    }
    struct Report {
        Collider* first;
        Collider* second;
        bool entered;
    };
    // Shapes are worked out only for colliders that meet a pair worth testing: most pairs
    // (two still bodies, two solid ones) never need theirs.
    shapes_.assign(colliders_.size(), std::nullopt);
    // Indices match colliders_, which holds still during the walk because no hook runs until the
    // reports are delivered.
    auto shapeOf = [&](std::size_t index) -> const WorldShape& {
        if (!shapes_[index]) {
            shapes_[index] = colliders_[index]->Shape();
        }
        return *shapes_[index];
    };
    moving_.clear();
    // Looking up the body once per collider spares a walk up the ancestors for every pair.
    for (Collider* collider : colliders_) {
        moving_.push_back(collider->AttachedRigidBody() != nullptr);
    }
    auto touching = [](const std::vector<Pair>& sorted, const Pair& pair) {
        return std::binary_search(sorted.begin(), sorted.end(), pair);
    };
    std::vector<Pair>& now = nowTouching_;
    now.clear();
    std::vector<Report> reports;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider* first = colliders_[i];
            Collider* second = colliders_[j];
            // These cheap tests come before the overlap test. A known pair that stops passing
            // them, for example when isTrigger is switched off, is missing from the new list and
            // so ends with an exit.
            if (!(first->isTrigger || second->isTrigger) || !(moving_[i] || moving_[j]) ||
                &first->GetGameObject() == &second->GetGameObject() || first->IsDestroyed() ||
                second->IsDestroyed()) {
                continue;
            }
            if (!shape::Overlap(shapeOf(i), shapeOf(j))) {
                continue;
            }
            // Ordering the ids gives a pair one form whichever collider comes first in the list: 7
            // and 3 become (3, 7).
            Pair pair = std::minmax(first->Id(), second->Id());
            now.push_back(pair);
            if (!touching(touching_, pair)) {
                reports.push_back({first, second, true});
            }
        }
    }
    // The exit search below looks pairs up by binary search, and the list serves as next step's
    // memory, so it must be sorted first.
    std::sort(now.begin(), now.end());
    for (const Pair& pair : touching_) {
        if (touching(now, pair)) {
            continue;
        }
        auto byId = [this](std::uint64_t id) {
            auto found = std::find_if(colliders_.begin(), colliders_.end(),
                                      [id](Collider* collider) { return collider->Id() == id; });
            return found == colliders_.end() ? nullptr : *found;
        };
        Collider* first = byId(pair.first);
        Collider* second = byId(pair.second);
        if (first && second) {
            reports.push_back({first, second, false});
        }
    }
    // Swapping before delivery means a collider removed by a hook is erased from the new memory,
    // and the old buffer is reused next step.
    touching_.swap(now);

    // Reports go out after the walk, so hooks may add, remove or destroy colliders safely.
    auto deliver = [](Collider& to, Collider& other, bool entered) {
        // Checked for each delivery, since an earlier hook may have destroyed either side.
        if (to.IsDestroyed() || other.IsDestroyed()) {
            return;
        }
        for (Component* component : to.GetGameObject().GetComponents<Component>()) {
            if (!component->ListensForTriggers() || !component->IsActiveAndEnabled()) {
                continue;
            }
            // The cast relies on ListensForTriggers being true only for components that are
            // TriggerListeners.
            auto* listener = static_cast<TriggerListener*>(component);
            if (entered) {
                listener->OnTriggerEnter(other);
            } else {
                listener->OnTriggerExit(other);
            }
        }
    };
    // Enters were gathered first, so they go out before exits, and both sides hear of each.
    for (const Report& report : reports) {
        deliver(*report.first, *report.second, report.entered);
        deliver(*report.second, *report.first, report.entered);
    }
}

} // namespace qelmo
