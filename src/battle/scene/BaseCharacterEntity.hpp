// A unit standing in a formation: bound to an owned item from which its level, stats and
// skills follow, it keeps its current hp and the buffs on it and works out its total stats
// on every use. This base knows nothing of turns, hits or actions (CharacterEntity adds
// those), so the formation screen can show the same unit outside a fight.
#pragma once

#include "battle/scene/CharacterBuff.hpp"
#include "battle/scene/CharacterSkill.hpp"
#include "definitions/CalculationAttributes.hpp"
#include "engine/core/Component.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qelmo {

class AttackAnimationData;
class BaseGamePlayFormation;
class BaseSkill;
class CharacterItem;
class GameObject;
class GamePlayManager;
struct PlayerItem;

class BaseCharacterEntity : public Component {
public:
    /// Name of the replaceable action clip in the model's animation controller.
    static constexpr const char* ANIM_ACTION_STATE = "_Action";

    using BuffMap = std::vector<std::pair<std::string, std::unique_ptr<BaseCharacterBuff>>>;

    ~BaseCharacterEntity() override;

    /// The battle the unit fights in, handed over when the unit is made; none outside a
    /// battle scene (the formation screen).
    GamePlayManager* manager = nullptr;

    // Anchors; each is the unit's own object unless the model sets another.
    GameObject* uiContainer = nullptr;
    GameObject* bodyEffectContainer = nullptr;
    GameObject* floorEffectContainer = nullptr;
    GameObject* damageContainer = nullptr;
    /// Height added when the unit is placed and when it stops at a point.
    float yOffset = 0;
    /// Height the unit is put at when it dies (only with `disableParticlesOnDeath`).
    float yOffsetDead = 0;
    /// Its particle emitters stop at death; none by default.
    GameObject* disableParticlesOnDeath = nullptr;

    /// Current hit points; may go below 0, never above MaxHp once written.
    float hp = 0;

    const std::shared_ptr<PlayerItem>& Item() const { return item_; }
    /// Binds an owned item: builds the skills at level 1 and revives the unit. Ignored when
    /// `value` is empty, already bound, or has no character definition.
    void SetItem(std::shared_ptr<PlayerItem> value);
    const CharacterItem* CharacterData() const { return character_; }
    const std::vector<const AttackAnimationData*>& AttackAnimations() const;

    const BuffMap& Buffs() const { return buffs_; }
    const BaseCharacterBuff* FindBuff(const std::string& id) const;
    const std::vector<std::unique_ptr<BaseCharacterSkill>>& Skills() const { return skills_; }

    BaseGamePlayFormation* Formation() const { return formation_; }
    int Position() const { return position_; }
    GameObject* Container() const { return container_; }

    /// The item's stats plus equipment plus every held buff, then each stat raised by its
    /// rate. Kept between calls until the item or a buff changes, so buffs count from the
    /// moment they are placed until they are removed, through their own last tick.
    CalculationAttributes GetTotalAttributes() const;
    /// The total stats once `turns` more of the unit's own turns have begun: buffs that run
    /// out by then no longer count (between turns, 0 gives GetTotalAttributes()).
    CalculationAttributes GetTotalAttributesAfterTurns(int turns) const;
    int MaxHp() const;
    float Hp() const { return hp; }
    /// Stores the value; at or below 0 the unit dies; afterwards it is capped at MaxHp.
    void SetHp(float value);
    bool IsDead() const { return hp <= 0; }
    /// Back to full hp, with an item bound.
    void Revive();
    /// One heal (positive) or poison (negative) tick of a buff placed by `giver` (may be none).
    void ReceiveHeal(int amount, const BaseCharacterEntity* giver);

    /// Removes every buff, last placed first.
    virtual void Dead();
    /// Becomes a child of `container` at its origin, unrotated and unscaled, and active.
    virtual void SetFormation(BaseGamePlayFormation* formation, int position,
                              GameObject* container);
    /// Places buff `buffIndex` of `skill` on this unit; see the buff rules.
    virtual void ApplyBuff(BaseCharacterEntity* caster, int level, const BaseSkill* skill,
                           int buffIndex);
    virtual std::unique_ptr<BaseCharacterSkill> NewSkill(int level, const BaseSkill& skill);
    virtual std::unique_ptr<BaseCharacterBuff> NewBuff(int level, const BaseSkill& skill,
                                                       int buffIndex, BaseCharacterEntity* giver,
                                                       BaseCharacterEntity& receiver);

    /// At the start of the unit's turn: ticks every buff, last placed first, and removes the
    /// ones that ran out. A poison tick may kill the unit.
    void DecreaseBuffsTurn();
    /// At the start of the unit's turn: every skill's cool-down moves on by one.
    void DecreaseSkillsTurn();

protected:
    void Awake() override;

    // Reports for the fight; the base reports nothing.
    virtual void OnHealTick(int amount, const BaseCharacterEntity* giver) {
        (void)amount;
        (void)giver;
    }
    virtual void OnBuffPlaced(const CharacterBuff& buff) { (void)buff; }
    virtual void OnBuffEnded(const std::string& id) { (void)id; }
    virtual void OnDeath() {}

    void RemoveBuffAt(std::size_t index);

private:
    std::shared_ptr<PlayerItem> item_;
    const CharacterItem* character_ = nullptr;
    CalculationAttributes itemStats_; // own stats plus equipment, fixed while bound
    std::vector<std::unique_ptr<BaseCharacterSkill>> skills_;
    BuffMap buffs_;
    // GetTotalAttributes of the moment; every change to the item or the buffs forgets it.
    mutable std::optional<CalculationAttributes> totals_;
    BaseGamePlayFormation* formation_ = nullptr;
    int position_ = -1;
    GameObject* container_ = nullptr;
};

} // namespace qelmo
