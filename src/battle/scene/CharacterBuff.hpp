// A buff on a battle unit: the skill and buff entry it comes from, who gave it, how many of
// the receiver's turns it has ticked, its heal or poison per tick and the effects shown
// while it lasts. The receiver's buff map owns it.
#pragma once

#include "battle/scene/GameEffect.hpp"
#include "definitions/CalculationAttributes.hpp"
#include "engine/core/Ref.hpp"

#include <string>
#include <vector>

namespace qelmo {

class BaseCharacterEntity;
class BaseSkill;
class BaseSkillBuff;
class SkillBuff;

class BaseCharacterBuff {
public:
    /// Fetches the skill's buff list once; creates the buff entry's effects on `receiver`.
    BaseCharacterBuff(int level, const BaseSkill& skill, int buffIndex, BaseCharacterEntity* giver,
                      BaseCharacterEntity& receiver);
    virtual ~BaseCharacterBuff() = default;
    BaseCharacterBuff(const BaseCharacterBuff&) = delete;
    BaseCharacterBuff& operator=(const BaseCharacterBuff&) = delete;

    Ref<BaseCharacterEntity> Giver;
    BaseCharacterEntity& Receiver;
    const int Level;
    const BaseSkill& Skill;
    const int BuffIndex;

    /// The skill's id, "_" and the buff index: one unit holds at most one buff per id.
    const std::string& Id() const { return id_; }
    const BaseSkillBuff& Buff() const { return *buffs_[static_cast<std::size_t>(BuffIndex)]; }
    CalculationAttributes Attributes() const;
    float PAtkHealRate() const;
    float MAtkHealRate() const;

    virtual float GetRemainsDurationRate() const = 0;
    virtual float GetRemainsDuration() const = 0;

    /// Winds down the buff's effects (its stat changes end when it leaves the buff map).
    void BuffRemove();

private:
    std::vector<const BaseSkillBuff*> buffs_;
    std::string id_;
    std::vector<Ref<GameEffect>> effects_;
};

class CharacterBuff final : public BaseCharacterBuff {
public:
    /// Works out the heal (poison when negative) per tick from the giver's own item stats,
    /// then applies the first tick at once.
    CharacterBuff(int level, const BaseSkill& skill, int buffIndex, BaseCharacterEntity* giver,
                  BaseCharacterEntity& receiver);

    int healAmount = 0;
    int turnsCount = 0;

    /// The entry when it is a `SkillBuff`, otherwise none.
    const SkillBuff* CastedBuff() const;
    int ApplyTurns() const;
    int TurnsCount() const { return turnsCount; }
    int RemainsTurns() const { return ApplyTurns() - turnsCount; }
    bool IsEnd() const { return turnsCount >= ApplyTurns(); }

    /// One tick: heals or poisons the receiver by `healAmount` (nothing when it is 0).
    void ApplyHeal();
    /// A tick and one more turn counted, while the buff has turns left.
    void IncreaseTurnsCount();

    /// The elapsed share of its turns (the buff icon's gauge).
    float GetRemainsDurationRate() const override;
    float GetRemainsDuration() const override;
};

} // namespace qelmo
