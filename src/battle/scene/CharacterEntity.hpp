// A battle unit in a fight: the hit rule applied to it, its death and animation parameters,
// and the one action it performs per turn (the normal attack or a ready skill), chosen by
// the player or at random, with its moves, hits, buffs and carriers. Every action ends by
// reporting back to the battle manager, which starts the next turn.
#pragma once

#include "battle/scene/BaseCharacterEntity.hpp"
#include "battle/scene/UnitAnimator.hpp"
#include "engine/core/Ref.hpp"

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

namespace qelmo {

class AnimationData;
class AttackAnimationData;
class CapsuleCollider;
class Damage;
class GamePlayFormation;
class RandomSource;
class RigidBody;
class Skill;
class TargetingRigidbody;
struct DamageData;

class CharacterEntity : public BaseCharacterEntity {
public:
    static constexpr const char* ANIM_KEY_IS_DEAD = "IsDead";
    static constexpr const char* ANIM_KEY_SPEED = "Speed";
    static constexpr const char* ANIM_KEY_ACTION_STATE = "ActionState";
    static constexpr const char* ANIM_KEY_DO_ACTION = "DoAction";
    static constexpr const char* ANIM_KEY_HURT = "Hurt";
    /// The `Action` value of the normal attack.
    static constexpr int ACTION_ATTACK = -100;

    /// Show the running animation whatever the real speed.
    bool forcePlayMoving = false;
    bool forceHideCharacterStats = false;
    /// Turn-order count.
    int currentTimeCount = 0;
    /// The floating stat bar, when the screens gave the unit one; destroyed with the unit.
    Ref<GameObject> uiCharacterStats;

    /// May be picked as a target now (the stat bar shows a marker).
    bool selectable = false;
    /// ACTION_ATTACK or an index into Skills.
    int Action = ACTION_ATTACK;
    Ref<CharacterEntity> actionTarget;
    bool isDoingAction = false;
    /// Carriers fired by this unit that have not landed yet.
    std::vector<Ref<Damage>> damages;
    bool isMovingToTarget = false;
    glm::vec3 targetPosition{0};
    Ref<CharacterEntity> targetCharacter;
    bool isReachedTargetCharacter = false;

    /// The model's animation controller or clip player, found when the unit is created.
    UnitAnimator animator;

    // --- hits ------------------------------------------------------------------------------
    /// A direct hit on `target` with the attacker's total stats of this moment.
    void Attack(CharacterEntity* target, float pAtkRate, float mAtkRate, int hitCount,
                int fixDamage);
    /// Fires a carrier made from `damage` at `target`, or hits at once without one.
    void Attack(CharacterEntity* target, const DamageData* damage, float pAtkRate, float mAtkRate,
                int hitCount, int fixDamage);
    /// The hit rule against this unit. `attacker` is only reported; it may be none.
    void ReceiveDamage(int pAtk, int mAtk, int acc, float critChance, float critDamageRate,
                       int hitCount, int fixDamage, const CharacterEntity* attacker = nullptr);

    void Dead() override;
    void ChangeActionClip(const std::string& clip, float length);
    void PlayLegacyAnimation(const std::string& name);

    // --- actions ---------------------------------------------------------------------------
    /// The skill record `Skills[Action]` when it is one, otherwise none.
    CharacterSkill* SelectedSkill() const;
    bool IsActiveCharacter() const;
    bool IsPlayerCharacter() const;
    bool IsSameTeamWith(const CharacterEntity* target) const;
    GamePlayFormation* BattleFormation() const;

    /// Chooses the normal attack (-100) or a skill index and marks the pickable units.
    bool SetAction(int action);
    /// Accepts `target` for the chosen action and starts it; false, changing nothing, when
    /// the target does not suit the action.
    bool DoAction(CharacterEntity* target);
    /// Starts the chosen action against actionTarget.
    void DoAction();
    /// The automatic choice of action and target.
    void RandomAction();
    void ResetStates();
    void ClearActionState();
    void NotifyEndAction();

    // --- moving ----------------------------------------------------------------------------
    /// Starts a walk to `position` (stopping any walk under way); isMovingToTarget is true
    /// until it ends. A walk is timed: it ends when the unit, at its speed, has covered the
    /// way, so its end does not depend on how long the frames are.
    void MoveTo(const glm::vec3& position, float speed);
    /// Walks toward `character` until touching it (their capsules meet).
    void MoveTo(CharacterEntity& character, float speed);
    /// The walk under way, for waiting on it; none when the unit stands.
    RoutineHandle CurrentMove() const { return isMovingToTarget ? moveRoutine_ : RoutineHandle{}; }
    void TurnToEnemyFormation();
    void PlayAttackSound(const std::string& name = "Sword");

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnHealTick(int amount, const BaseCharacterEntity* giver) override;
    void OnBuffPlaced(const CharacterBuff& buff) override;
    void OnBuffEnded(const std::string& id) override;
    void OnDeath() override;

private:
    Routine AttackRoutine();
    Routine SkillRoutine();
    Routine BuffRoutine(const Skill& skill, int level);
    Routine SkillAttackRoutine(const Skill& skill, int level);
    void StartMove(const glm::vec3& position, float speed);
    Routine Walk();
    /// Waits while carriers of this unit are in flight (not at all when none are).
    Routine WaitForDamages();
    Routine WaitForFlights();
    /// Starts an action's animation; `attackClipsForLegacy` makes a legacy model play one of
    /// its two attack clips instead of the animation's own clip.
    void PlayActionAnimation(const AnimationData* animation, bool attackClipsForLegacy);
    void PlayHurt();
    RandomSource& Random() const;
    /// Horizontal distance at which this unit's capsule touches `target`'s.
    float ReachOf(const CharacterEntity& target) const;

    /// The unit's own capsule, found on first use.
    const CapsuleCollider* Capsule() const;

    TargetingRigidbody* mover_ = nullptr;
    mutable const CapsuleCollider* capsule_ = nullptr;
    RigidBody* body_ = nullptr;
    RoutineHandle moveRoutine_;
    float moveSpeed_ = 0;
    bool movedToTargetThisSkill_ = false;
};

} // namespace qelmo
