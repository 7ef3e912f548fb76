// A character's skill as authored: whom it targets, its cool-down, its attacks and buffs.
// Its run-time cool-down record and the buffs it places live in the battle.
#pragma once

#include "definitions/BaseGameData.hpp"
#include "definitions/SkillAttack.hpp"
#include "definitions/SkillBuff.hpp"

#include <optional>
#include <vector>

namespace qelmo {

class SkillCastAnimationData;

class BaseSkill : public BaseGameData {
public:
    std::string icon;
    const SkillCastAnimationData* castAnimation = nullptr;

    /// The buff entries in order; an empty entry is null.
    virtual std::vector<const BaseSkillBuff*> GetBuffs() const = 0;

protected:
    BaseSkill() = default;
};

class Skill final : public BaseSkill {
public:
    SkillUsageScope usageScope = SkillUsageScope::Self;
    int coolDownTurns = 0;
    float coolDownIncreaseEachLevel = 0;
    std::vector<SkillAttack> attacks;
    /// An empty entry (null in content) keeps its place, so buff indexes stay stable.
    std::vector<std::optional<SkillBuff>> buffs;

    std::vector<const BaseSkillBuff*> GetBuffs() const override;
    int GetCoolDownTurns(int level) const;
};

} // namespace qelmo
