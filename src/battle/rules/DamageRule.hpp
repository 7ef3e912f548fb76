// The hit rule of a battle unit: variation, critical, block and hit chance, in that order,
// all in single precision. It is a pure function of the two sides' numbers and a random
// source, so tests can pin every branch with scripted draws. Showing texts, changing hp and
// the hurt reaction are the unit's business, not this rule's.
#pragma once

#include "battle/rules/BattleMath.hpp"

#include <algorithm>
#include <cmath>

namespace qelmo {

/// What the attacker brings to one hit (already scaled by the attack's rates).
struct DamageAttack {
    int pAtk = 0; // ceil(attacker pAtk x physical rate)
    int mAtk = 0; // ceil(attacker mAtk x magical rate)
    int acc = 0;  // attacker accuracy, truncated
    float critChance = 0;
    float critDamageRate = 0;
    int fixDamage = 0;
};

/// The defender's total stats that the rule reads.
struct DamageDefence {
    float pDef = 0;
    float mDef = 0;
    float eva = 0;
    float blockChance = 0;
    float blockDamageRate = 0;
};

struct DamageOutcome {
    bool hit = false;
    bool critical = false;
    bool blocked = false;
    int amount = 0; // hp taken on a hit; 0 on a miss
};

class DamageRule {
public:
    /// Below the hit chance an attack still lands this often.
    static constexpr float kGrazeHitChance = 0.8f;

    /// Draws, in order: the variation in [minVaryRate, maxVaryRate], the critical roll, the
    /// block roll, then the hit rolls as far as they are needed. `Random` offers
    /// `float Value()` in [0, 1] and `float Range(float, float)` (RandomSource does).
    template <class Random>
    static DamageOutcome Resolve(const DamageAttack& attack, const DamageDefence& defence,
                                 float minVaryRate, float maxVaryRate, Random& random) {
        const float base = std::max(0.0f, static_cast<float>(attack.pAtk) - defence.pDef) +
                           std::max(0.0f, static_cast<float>(attack.mAtk) - defence.mDef);
        const float vary = random.Range(minVaryRate, maxVaryRate);
        float damage = base + (std::ceil(base * vary) + static_cast<float>(attack.fixDamage));

        DamageOutcome outcome;
        if (random.Value() <= attack.critChance) {
            outcome.critical = true;
            damage = std::ceil(damage * attack.critDamageRate);
        }
        if (random.Value() <= defence.blockChance) {
            outcome.blocked = true;
            // A block rate of zero or below would divide into infinity or flip the sign;
            // such a block keeps the damage as it was.
            if (defence.blockDamageRate > 0.0f) {
                damage = std::ceil(damage / defence.blockDamageRate);
            }
        }
        outcome.hit = RollHit(attack.acc, defence.eva, random);
        if (outcome.hit) {
            outcome.amount = TruncToInt(damage);
        }
        return outcome;
    }

private:
    template <class Random> static bool RollHit(int acc, float eva, Random& random) {
        // An evasion of 0 gives an infinite chance: such a defender is always hit.
        const float chance = acc >= 1 ? static_cast<float>(acc) / eva : 0.0f;
        if (chance < 0.0f) {
            return false;
        }
        if (random.Value() <= chance) {
            return true;
        }
        return random.Value() <= kGrazeHitChance;
    }
};

} // namespace qelmo
