// A unit's run-time record of one of its skills: the level it was created at and how many of
// the unit's turns have passed since it was last used (its cool-down progress).
#pragma once

namespace qelmo {

class BaseSkill;
class Skill;

class BaseCharacterSkill {
public:
    BaseCharacterSkill(int level, const BaseSkill* skill) : Level(level), Skill(skill) {}
    virtual ~BaseCharacterSkill() = default;

    const int Level;
    const BaseSkill* const Skill;

    virtual float GetCoolDownDurationRate() const = 0;
    virtual float GetCoolDownDuration() const = 0;
};

class CharacterSkill final : public BaseCharacterSkill {
public:
    /// A new record is ready: its count starts at the cool-down.
    CharacterSkill(int level, const BaseSkill* skill);

    int turnsCount = 0;

    /// The skill when it is a `Skill`, otherwise none.
    const qelmo::Skill* CastedSkill() const { return castedSkill_; }
    int CoolDownTurns() const { return coolDownTurns_; }
    int TurnsCount() const { return turnsCount; }
    int RemainsTurns() const { return coolDownTurns_ - turnsCount; }
    bool IsReady() const { return turnsCount >= coolDownTurns_; }
    void OnUseSkill() { turnsCount = 0; }
    void IncreaseTurnsCount();

    float GetCoolDownDurationRate() const override;
    float GetCoolDownDuration() const override;

private:
    const qelmo::Skill* castedSkill_;
    int coolDownTurns_;
};

} // namespace qelmo
