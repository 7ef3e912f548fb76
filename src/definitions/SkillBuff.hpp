// A buff a skill may place: its chance, its stat changes, its heal or poison per tick, how
// many turns it lasts and who receives it. Placing and counting it down is the battle's.
#pragma once

#include "definitions/CalculationAttributes.hpp"
#include "definitions/CharacterEffectData.hpp"
#include "definitions/SkillScopes.hpp"

#include <optional>
#include <string>

namespace qelmo {

class RandomSource;

class BaseSkillBuff {
public:
    std::string icon;
    BuffType type = BuffType::Buff;
    std::optional<CharacterEffectData> buffEffects;
    float applyChance = 0;
    float applyChanceIncreaseEachLevel = 0;
    CalculationAttributes attributes;
    CalculationAttributes attributesIncreaseEachLevel;
    /// Heal (positive) or poison (negative) per tick, relative to the giver's attack.
    float pAtkHealRate = 0;
    float pAtkHealRateIncreaseEachLevel = 0;
    float mAtkHealRate = 0;
    float mAtkHealRateIncreaseEachLevel = 0;
    /// Carried by the content; no rule reads them.
    int clearBuffs = 0;
    int clearNerfs = 0;
    bool isStun = false;

    virtual ~BaseSkillBuff() = default;

    float GetApplyChance(int level) const;
    /// True when a uniform draw in [0, 1] is strictly below the apply chance.
    bool RandomToApply(int level, RandomSource& random) const;
    CalculationAttributes GetAttributes(int level) const;
    float GetPAtkHealRate(int level) const;
    float GetMAtkHealRate(int level) const;
};

class SkillBuff final : public BaseSkillBuff {
public:
    BuffScope buffScope = BuffScope::Self;
    int applyTurns = 1;
    float applyTurnsIncreaseEachLevel = 0;

    int GetApplyTurns(int level) const;
};

} // namespace qelmo
