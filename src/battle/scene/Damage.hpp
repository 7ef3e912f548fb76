// A damage carrier: a projectile that flies from the attacker's damage anchor to the
// target's body or floor and deals the hit when it lands, with the attacker's stats of
// that moment. It lands once, then removes itself.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace qelmo {

class CharacterEntity;
class TargetingRigidbody;
class World;
struct DamageData;

class Damage : public Component {
public:
    explicit Damage(const DamageData& data) : data_(data) {}

    const DamageData& Data() const { return data_; }
    Ref<CharacterEntity> attacker;
    Ref<CharacterEntity> target;
    float pAtkRate = 0;
    float mAtkRate = 0;
    int hitCount = 0;
    int fixDamage = 0;

    /// Stores the hit, starts the flight (or puts the carrier at the hit point when it has
    /// no speed) and joins the attacker's carriers in flight. The flight is timed: the
    /// carrier lands when, at its speed, it has covered the way to the hit point, so carriers
    /// land in the order they arrive however long the frames are.
    void Setup(CharacterEntity& attacker, CharacterEntity& target, float pAtkRate, float mAtkRate,
               int hitCount, int fixDamage);
    /// The flight under way; it ends when the carrier lands.
    RoutineHandle Flight() const { return flight_; }

private:
    Routine Fly(float seconds);
    void Land();

    const DamageData& data_;
    RoutineHandle flight_;
    TargetingRigidbody* mover_ = nullptr; // set while it is seen flying
};

/// A new carrier made from `data` at the position and rotation of `anchor` (a root object).
Damage& CreateDamageCarrier(World& world, const DamageData& data, GameObject& anchor);

} // namespace qelmo
