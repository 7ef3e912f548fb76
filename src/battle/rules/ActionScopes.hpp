// Which units a skill's attacks and buffs reach. Attack scopes only say whether the chosen
// target is hit and how many random extra hits follow, because each hit draws from the
// battle's generator and the extra picks must be drawn between the hits. Buff receivers are
// picked in one go: placing a buff draws nothing, so picking first and placing after gives
// the same sequence of draws.
#pragma once

#include "battle/rules/BattleRandom.hpp"
#include "definitions/SkillScopes.hpp"

#include <algorithm>
#include <vector>

namespace qelmo {

struct AttackScopeRule {
    bool hitsTarget = false;
    /// Random picks among the living foes after the target's hit (each removed once hit).
    int randomHits = 0;
};

/// `foeCount` is the number of living foes when the attack begins (for `AllEnemies`).
AttackScopeRule RuleOf(AttackScope scope, int foeCount);

/// How a buff scope picks its receivers.
struct BuffScopeRule {
    bool self = false;
    bool target = false;
    /// Random members of the target's side other than the target.
    int randomOfTargetSide = 0;
    int randomAllies = 0; // all of them for AllAllies and All
    int randomFoes = 0;   // all of them for AllEnemies and All
};

BuffScopeRule RuleOf(BuffScope scope, int allyCount, int foeCount);

/// The receivers of one buff entry, in placement order. `allies` are the caster's living side
/// (the caster included), `foes` the other side's living units, both in slot order;
/// `targetIsAlly` tells which side the target stands on. A target never receives the buff
/// twice: it is taken out of every list drawn from. Without a target the scopes that name it
/// place nothing.
template <class Unit>
std::vector<Unit*> BuffReceivers(BuffScope scope, Unit* caster, Unit* target, bool targetIsAlly,
                                 std::vector<Unit*> allies, std::vector<Unit*> foes,
                                 RandomSource& random) {
    std::vector<Unit*> receivers;
    const BuffScopeRule rule =
        RuleOf(scope, static_cast<int>(allies.size()), static_cast<int>(foes.size()));
    auto drawFrom = [&](std::vector<Unit*>& list, int count) {
        std::erase(list, target);
        for (int i = 0; i < count && !list.empty(); ++i) {
            receivers.push_back(TakeRandom(list, random));
        }
    };
    if (rule.self) {
        receivers.push_back(caster);
    }
    if (rule.target) {
        if (!target) {
            return receivers;
        }
        receivers.push_back(target);
        drawFrom(targetIsAlly ? allies : foes, rule.randomOfTargetSide);
    }
    if (rule.randomAllies > 0) {
        drawFrom(allies, rule.randomAllies);
    }
    if (rule.randomFoes > 0) {
        drawFrom(foes, rule.randomFoes);
    }
    return receivers;
}

} // namespace qelmo
