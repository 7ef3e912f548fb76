/*
 * Holds one buff of a skill on its receiver, with values that depend on the level. The base class
 * creates the visual effects and BuffRemove destroys them. CharacterBuff works out its heal amount
 * once, from the giver's stats at construction, applies it immediately and repeats it on each turn
 * counted.
 */
#include "battle/scene/CharacterBuff.hpp"

#include "battle/rules/BattleMath.hpp"
#include "battle/rules/OwnedItemStats.hpp"
#include "battle/scene/BaseCharacterEntity.hpp"
#include "definitions/Skill.hpp"
#include "definitions/SkillBuff.hpp"

#include <cmath>

namespace qelmo {

BaseCharacterBuff::BaseCharacterBuff(int level, const BaseSkill& skill, int buffIndex,
                                     BaseCharacterEntity* giver, BaseCharacterEntity& receiver)
    : Giver(giver), Receiver(receiver), Level(level), Skill(skill), BuffIndex(buffIndex),
      buffs_(skill.GetBuffs()), id_(skill.Id() + "_" + std::to_string(buffIndex)) {
    if (Buff().buffEffects) {
        effects_ = InstantiatesTo(*Buff().buffEffects, receiver);
    }
}

CalculationAttributes BaseCharacterBuff::Attributes() const {
    return Buff().GetAttributes(Level);
}

float BaseCharacterBuff::PAtkHealRate() const {
    return Buff().GetPAtkHealRate(Level);
}

float BaseCharacterBuff::MAtkHealRate() const {
    return Buff().GetMAtkHealRate(Level);
}

void BaseCharacterBuff::BuffRemove() {
    DestroyEffects(effects_);
}

CharacterBuff::CharacterBuff(int level, const BaseSkill& skill, int buffIndex,
                             BaseCharacterEntity* giver, BaseCharacterEntity& receiver)
    : BaseCharacterBuff(level, skill, buffIndex, giver, receiver) {
    const float pRate = PAtkHealRate();
    const float mRate = MAtkHealRate();
    // The giver's own item stats: no equipment, buffs or rate bonuses.
    const CalculationAttributes giverStats =
        giver && giver->Item() ? OwnStatsOf(*giver->Item()) : CalculationAttributes{};
    // Each share is rounded by itself before it is added: shares of 2.5 and 2.5 count as 3 and 3,
    // making 6 and not 5. A negative rate gives a negative amount, which takes the same path as a
    // heal.
    if (pRate != 0) {
        healAmount += CeilToInt(pRate * giverStats.pAtk);
    }
    if (mRate != 0) {
        healAmount += CeilToInt(mRate * giverStats.mAtk);
    }
    // This first heal comes on top of the counted turns: with 3 turns and a count starting at 0,
    // the amount is applied four times.
    ApplyHeal();
}

const SkillBuff* CharacterBuff::CastedBuff() const {
    return dynamic_cast<const SkillBuff*>(&Buff());
}

int CharacterBuff::ApplyTurns() const {
    // A buff that is not a SkillBuff casts to null and so has no turns; it acts once, at
    // construction.
    const SkillBuff* buff = CastedBuff();
    return buff ? buff->GetApplyTurns(Level) : 0;
}

void CharacterBuff::ApplyHeal() {
    if (healAmount == 0) {
        return;
    }
    Receiver.ReceiveHeal(healAmount, Giver.Get());
}

void CharacterBuff::IncreaseTurnsCount() {
    if (turnsCount < ApplyTurns()) {
        // Count first: a poison tick that kills the receiver removes this buff with it.
        ++turnsCount;
        ApplyHeal();
    }
}

// This is the share of turns already counted: after 1 of 4 turns it gives 0.25, while
// GetRemainsDuration gives 3.
float CharacterBuff::GetRemainsDurationRate() const {
    const int turns = ApplyTurns();
    // A buff without turns is never held; guard the gauge against 0 / 0 all the same.
    return turns > 0 ? static_cast<float>(turnsCount) / static_cast<float>(turns) : 1.0f;
}

float CharacterBuff::GetRemainsDuration() const {
    return static_cast<float>(ApplyTurns() - turnsCount);
}

} // namespace qelmo
