/*
 * Translates a skill's scope into flags and counts, without picking a unit or drawing a random
 * number. The attack overload spells out each case, while the buff overload works out several
 * counts from distances between enumerators, so it depends on their order. BuffReceivers turns the
 * buff rule into actual units.
 */
#include "battle/rules/ActionScopes.hpp"

namespace qelmo {

AttackScopeRule RuleOf(AttackScope scope, int foeCount) {
    switch (scope) {
    case AttackScope::SelectedTarget:
        return {true, 0};
    case AttackScope::SelectedAndOneRandomTargets:
        return {true, 1};
    case AttackScope::SelectedAndTwoRandomTargets:
        return {true, 2};
    case AttackScope::SelectedAndThreeRandomTargets:
        return {true, 3};
    case AttackScope::OneRandomEnemy:
        return {false, 1};
    case AttackScope::TwoRandomEnemies:
        return {false, 2};
    case AttackScope::ThreeRandomEnemies:
        return {false, 3};
    case AttackScope::FourRandomEnemies:
        return {false, 4};
    case AttackScope::AllEnemies:
        // Everyone is reached through random picks instead of a chosen target: 5 living foes give
        // 5 hits.
        return {false, foeCount};
    }
    return {};
}

BuffScopeRule RuleOf(BuffScope scope, int allyCount, int foeCount) {
    BuffScopeRule rule;
    switch (scope) {
    case BuffScope::Self:
        rule.self = true;
        break;
    case BuffScope::SelectedTarget:
    case BuffScope::SelectedAndOneRandomTargets:
    case BuffScope::SelectedAndTwoRandomTargets:
    case BuffScope::SelectedAndThreeRandomTargets:
        rule.target = true;
        // The distance from SelectedTarget is the number of extra picks, so
        // SelectedAndTwoRandomTargets must sit 2 after it to give 2.
        rule.randomOfTargetSide =
            static_cast<int>(scope) - static_cast<int>(BuffScope::SelectedTarget);
        break;
    case BuffScope::OneRandomAlly:
    case BuffScope::TwoRandomAllies:
    case BuffScope::ThreeRandomAllies:
    case BuffScope::FourRandomAllies:
        // One is added because the run starts at one pick: ThreeRandomAllies, 2 after
        // OneRandomAlly, gives 3.
        rule.randomAllies =
            static_cast<int>(scope) - static_cast<int>(BuffScope::OneRandomAlly) + 1;
        break;
    case BuffScope::AllAllies:
        // This may exceed what is left to draw, since BuffReceivers first removes the target; its
        // loop ends when the list is empty.
        rule.randomAllies = allyCount;
        break;
    case BuffScope::OneRandomEnemy:
    case BuffScope::TwoRandomEnemies:
    case BuffScope::ThreeRandomEnemies:
    case BuffScope::FourRandomEnemies:
        rule.randomFoes = static_cast<int>(scope) - static_cast<int>(BuffScope::OneRandomEnemy) + 1;
        break;
    case BuffScope::AllEnemies:
        rule.randomFoes = foeCount;
        break;
    case BuffScope::All:
        rule.randomAllies = allyCount;
        rule.randomFoes = foeCount;
        break;
    }
    return rule;
}

} // namespace qelmo
