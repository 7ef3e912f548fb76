// The member names of every enumeration a content pack may spell out. Content gives an
// enumeration either as one of these names or as its number.
#pragma once

#include "definitions/AnimationData.hpp"
#include "definitions/DamageData.hpp"
#include "definitions/GameEffectData.hpp"
#include "definitions/LootBox.hpp"
#include "definitions/ModelData.hpp"
#include "definitions/SkillScopes.hpp"
#include "definitions/Stamina.hpp"

#include <span>
#include <string_view>

namespace qelmo {

// One row of a name table. `name` is only a view; the tables below fill it from string literals,
// which last for the whole program, so rows can be copied freely.
template <class E> struct EnumName {
    std::string_view name;
    E value;
};

/// Specialised for every enumeration content can hold; `Names()` lists its members.
template <class E> struct EnumNames;

// Must be used inside namespace `qelmo`, with the complete definition of `Type` included above.
// `using enum` lets the rows use bare enumerators and keeps them local to each `Names()`, so
// enumerations sharing a member name do not clash. The array is static because the returned span
// only points at it; a plain local array would be gone once the function returned.
#define QELMO_ENUM_NAMES(Type, ...)                                                                \
    template <> struct EnumNames<Type> {                                                           \
        static std::span<const EnumName<Type>> Names() {                                           \
            using enum Type;                                                                       \
            static constexpr EnumName<Type> names[] = {__VA_ARGS__};                               \
            return names;                                                                          \
        }                                                                                          \
    }

// `ReadValue` for enumerations compares text exactly and in case, so "Hours" matches and "hours"
// does not. Numbers are checked against these rows too, so an enumerator without a row is refused
// in both forms. A new enumerator therefore needs its row here before content can use it.
QELMO_ENUM_NAMES(StaminaUnit, {"Seconds", Seconds}, {"Minutes", Minutes}, {"Hours", Hours},
                 {"Days", Days});
// Row order is also the order in the error text: a bad value here reports "expected one of
// RequireSoftCurrency, RequireHardCurrency (or its number)".
QELMO_ENUM_NAMES(LootBoxRequirementType, {"RequireSoftCurrency", RequireSoftCurrency},
                 {"RequireHardCurrency", RequireHardCurrency});
QELMO_ENUM_NAMES(SkillUsageScope, {"Self", Self}, {"Ally", Ally}, {"Enemy", Enemy}, {"All", All});
QELMO_ENUM_NAMES(AttackScope, {"SelectedTarget", SelectedTarget},
                 {"SelectedAndOneRandomTargets", SelectedAndOneRandomTargets},
                 {"SelectedAndTwoRandomTargets", SelectedAndTwoRandomTargets},
                 {"SelectedAndThreeRandomTargets", SelectedAndThreeRandomTargets},
                 {"OneRandomEnemy", OneRandomEnemy}, {"TwoRandomEnemies", TwoRandomEnemies},
                 {"ThreeRandomEnemies", ThreeRandomEnemies},
                 {"FourRandomEnemies", FourRandomEnemies}, {"AllEnemies", AllEnemies});
// Shares many member names with `AttackScope`, yet each row takes its value from `BuffScope`. The
// same text can thus stand for different numbers, depending on the type of the field being read.
QELMO_ENUM_NAMES(BuffScope, {"Self", Self}, {"SelectedTarget", SelectedTarget},
                 {"SelectedAndOneRandomTargets", SelectedAndOneRandomTargets},
                 {"SelectedAndTwoRandomTargets", SelectedAndTwoRandomTargets},
                 {"SelectedAndThreeRandomTargets", SelectedAndThreeRandomTargets},
                 {"OneRandomAlly", OneRandomAlly}, {"TwoRandomAllies", TwoRandomAllies},
                 {"ThreeRandomAllies", ThreeRandomAllies}, {"FourRandomAllies", FourRandomAllies},
                 {"AllAllies", AllAllies}, {"OneRandomEnemy", OneRandomEnemy},
                 {"TwoRandomEnemies", TwoRandomEnemies}, {"ThreeRandomEnemies", ThreeRandomEnemies},
                 {"FourRandomEnemies", FourRandomEnemies}, {"AllEnemies", AllEnemies},
                 {"All", All});
QELMO_ENUM_NAMES(BuffType, {"Buff", Buff}, {"Nerf", Nerf});
QELMO_ENUM_NAMES(AnimationDataType, {"ChangeAnimationByState", ChangeAnimationByState},
                 {"ChangeAnimationByClip", ChangeAnimationByClip});
QELMO_ENUM_NAMES(SpawnMode, {"SpawnAtAttacker", SpawnAtAttacker}, {"SpawnAtTarget", SpawnAtTarget});
QELMO_ENUM_NAMES(HitSpawnMode, {"HitAtBody", HitAtBody}, {"HitAtFloor", HitAtFloor});
QELMO_ENUM_NAMES(ParticleShape, {"Sphere", Sphere}, {"Cone", Cone}, {"Ring", Ring});
QELMO_ENUM_NAMES(ModelAnimationStyle, {"Animator", Animator}, {"Legacy", Legacy});
// "Sphere" and "Cone" also occur in `ParticleShape`; the target's type picks the table.
QELMO_ENUM_NAMES(ModelPartShape, {"Box", Box}, {"Sphere", Sphere}, {"Cylinder", Cylinder},
                 {"Cone", Cone}, {"Capsule", Capsule}, {"Plane", Plane});
QELMO_ENUM_NAMES(ModelPartBone, {"Root", Root}, {"Body", Body}, {"Head", Head},
                 {"ArmLeft", ArmLeft}, {"ArmRight", ArmRight}, {"LegLeft", LegLeft},
                 {"LegRight", LegRight}, {"Weapon", Weapon});

#undef QELMO_ENUM_NAMES

} // namespace qelmo
