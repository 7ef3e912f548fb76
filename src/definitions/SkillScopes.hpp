// Whom a skill may target, which foes its attacks hit, who receives its buffs, and the
// content label of a buff. The numbers are stored in content.
#pragma once

namespace qelmo {

enum class SkillUsageScope { Self = 0, Ally = 1, Enemy = 2, All = 3 };

enum class AttackScope {
    SelectedTarget = 0,
    SelectedAndOneRandomTargets = 1,
    SelectedAndTwoRandomTargets = 2,
    SelectedAndThreeRandomTargets = 3,
    OneRandomEnemy = 4,
    TwoRandomEnemies = 5,
    ThreeRandomEnemies = 6,
    FourRandomEnemies = 7,
    AllEnemies = 8,
};

enum class BuffScope {
    Self = 0,
    SelectedTarget = 1,
    SelectedAndOneRandomTargets = 2,
    SelectedAndTwoRandomTargets = 3,
    SelectedAndThreeRandomTargets = 4,
    OneRandomAlly = 5,
    TwoRandomAllies = 6,
    ThreeRandomAllies = 7,
    FourRandomAllies = 8,
    AllAllies = 9,
    OneRandomEnemy = 10,
    TwoRandomEnemies = 11,
    ThreeRandomEnemies = 12,
    FourRandomEnemies = 13,
    AllEnemies = 14,
    All = 15,
};

enum class BuffType { Buff = 0, Nerf = 1 };

} // namespace qelmo
