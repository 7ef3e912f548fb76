#include "battle/scene/Damage.hpp"

#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GameEffect.hpp"
#include "battle/scene/TargetingRigidbody.hpp"
#include "definitions/DamageData.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

namespace qelmo {

Damage& CreateDamageCarrier(World& world, const DamageData& data, GameObject& anchor) {
    Damage* carrier = nullptr;
    ObjectTemplate carrierTemplate{data.id, [&](GameObject& root) {
                                       // Its flight is timed: the body only shows the way.
                                       if (world.Drawn()) {
                                           root.AddComponent<RigidBody>();
                                           root.AddComponent<TargetingRigidbody>();
                                       }
                                       carrier = &root.AddComponent<Damage>(data);
                                   }};
    GameObject* object = world.Instantiate(carrierTemplate);
    object->GetTransform().SetPosition(anchor.GetTransform().Position());
    object->GetTransform().SetRotation(anchor.GetTransform().Rotation());
    return *carrier;
}

void Damage::Setup(CharacterEntity& newAttacker, CharacterEntity& newTarget, float newPAtkRate,
                   float newMAtkRate, int newHitCount, int newFixDamage) {
    attacker = newAttacker;
    target = newTarget;
    pAtkRate = newPAtkRate;
    mAtkRate = newMAtkRate;
    hitCount = newHitCount;
    fixDamage = newFixDamage;

    glm::vec3 hitPoint(0);
    if (data_.hitSpawnMode == HitSpawnMode::HitAtFloor) {
        hitPoint = newTarget.floorEffectContainer->GetTransform().Position();
    } else if (data_.hitSpawnMode == HitSpawnMode::HitAtBody) {
        hitPoint = newTarget.bodyEffectContainer->GetTransform().Position();
    }
    // Both spawn modes start at the attacker's damage anchor and fly to the hit point.
    float seconds = 0;
    if (data_.missileSpeed != 0) {
        const glm::vec3 end = hitPoint + glm::vec3(0, data_.spawnOffsetY, 0);
        if (data_.missileSpeed > 0) {
            seconds = glm::distance(GetTransform().Position(), end) / data_.missileSpeed;
        }
        // The flight is timed; only a watched carrier has a mover to be seen on its way.
        mover_ = GetGameObject().GetComponent<TargetingRigidbody>();
        if (mover_) {
            mover_->StartMove(end, data_.missileSpeed);
        }
    } else {
        GetTransform().SetPosition(hitPoint);
    }
    newAttacker.damages.emplace_back(this);
    flight_ = StartRoutine(Fly(seconds));
}

Routine Damage::Fly(float seconds) {
    if (seconds > 0) {
        co_await WaitForSeconds{seconds};
    } else {
        co_await NextFrame{}; // a carrier that does not fly lands on the next step
    }
    Land();
}

void Damage::Land() {
    CharacterEntity* hitTarget = target.Get();
    if (!hitTarget) {
        GetGameObject().Destroy(); // its target went with its wave
        return;
    }
    if (mover_) {
        mover_->StopMove();
    }
    if (data_.hitEffects) {
        // One-shot hit effects remove themselves after their life time.
        InstantiatesTo(*data_.hitEffects, *hitTarget);
    }
    // The hit uses the attacker's stats of this moment.
    if (CharacterEntity* from = attacker.Get()) {
        std::erase_if(from->damages, [this](const Ref<Damage>& flying) {
            return flying.Get() == this || !flying.Get();
        });
        from->Attack(hitTarget, pAtkRate, mAtkRate, hitCount, fixDamage);
    }
    target = {};
    GetGameObject().Destroy();
}

} // namespace qelmo
