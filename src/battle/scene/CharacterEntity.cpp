/*
 * Drives one battle unit from frame to frame and carries out what it is told to do. A choice
 * enters through SetAction and DoAction(target), or through RandomAction, and both ways meet in
 * DoAction(), which starts the routine for the value in Action. Hits go out through Attack and
 * come in through ReceiveDamage on the target, which resolves them, reports them and lowers hp.
 * Walks share the target and speed fields that StartMove fills before Walk reads them. The battle
 * manager is optional: without one, reports, texts and camera moves are skipped and random draws
 * come from the row.
 */
#include "battle/scene/CharacterEntity.hpp"

#include "battle/BattleObserver.hpp"
#include "battle/rules/BattleMath.hpp"
#include "battle/rules/BattleRandom.hpp"
#include "battle/rules/DamageRule.hpp"
#include "battle/scene/Damage.hpp"
#include "battle/scene/EffectParticles.hpp"
#include "battle/scene/GamePlayFormation.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "battle/scene/LookRotation.hpp"
#include "battle/scene/TargetingRigidbody.hpp"
#include "definitions/AnimationData.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Skill.hpp"
#include "definitions/WeightedRandomizer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "player/BasePlayerData.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <stdexcept>

namespace qelmo {

namespace {

// Tells the fight's subscribers; a unit outside a fight has none.
template <class Event, class... Args>
void Report(const GamePlayManager* manager, Event event, const Args&... args) {
    if (manager) {
        manager->observers.Report(event, args...);
    }
}

} // namespace

// --- life cycle ------------------------------------------------------------------------------

void CharacterEntity::Awake() {
    // CreateBattleUnit adds the model and the mover before this component, so both can be found
    // here. The mover is looked up only this once; one added later would stay unknown to Walk.
    BaseCharacterEntity::Awake();
    animator.Find(GetGameObject());
    // None on a unit nobody sees: its walks are timed and need no body to show them.
    mover_ = GetGameObject().GetComponent<TargetingRigidbody>();
}

void CharacterEntity::Start() {
    // Lifts the unit by yOffset from where it was placed. Walk adds the same offset again when it
    // ends at a plain position, so positions passed to MoveTo are given without it.
    GetTransform().Translate({0, yOffset, 0});
}

void CharacterEntity::OnDestroy() {
    if (GameObject* bar = uiCharacterStats.Get()) {
        bar->Destroy();
    }
}

// The stat bar is handled before the early returns, so it follows hp even on a unit with no model.
// Legacy models go on past the drawing check, because their clips are kept up in an undrawn world
// too.
void CharacterEntity::Update() {
    const bool alive = hp > 0;
    if (GameObject* bar = uiCharacterStats.Get()) {
        bar->SetActive(alive && !forceHideCharacterStats);
    }
    // Controller parameters only pose the model; in a world nobody sees they are not kept.
    if (!animator.HasLegacy() && (!animator.HasController() || !GetWorld().Drawn())) {
        return;
    }
    const bool controller = animator.HasController();
    if (!Item()) {
        if (controller) {
            animator.SetBool(ANIM_KEY_IS_DEAD, false);
            animator.SetFloat(ANIM_KEY_SPEED, 0);
        } else {
            animator.PlayLegacy("die1");
        }
        return;
    }
    // The death flag is written before the return for dead units below; after it, a controller
    // would never learn that the unit died.
    if (controller) {
        animator.SetBool(ANIM_KEY_IS_DEAD, !alive);
    } else if (!animator.IsLegacyPlaying()) {
        animator.PlayLegacy("idle1");
    }
    if (!alive) {
        return;
    }
    // With forcePlayMoving the speed stays at 1, which is above the 0.1 threshold below, so a
    // legacy model runs even while its body stands still.
    float speed = 1;
    if (!forcePlayMoving) {
        // The body is cached once found. A unit without one repeats the lookup on each pass
        // through here and counts as standing, with speed 0.
        if (!body_) {
            body_ = GetGameObject().GetComponent<RigidBody>();
        }
        const RigidBody* body = body_;
        speed = body ? glm::length(body->velocity) : 0;
    }
    if (controller) {
        // The legacy branches below compare the current clip first, so a unit that keeps running
        // does not start its "run" clip again every frame.
        animator.SetFloat(ANIM_KEY_SPEED, speed);
    } else if (speed > 0.1f && animator.CurrentLegacyClip() != "run") {
        animator.PlayLegacy("run");
    } else if (speed <= 0.1f && animator.CurrentLegacyClip() != "idle1") {
        animator.PlayLegacy("idle1");
    }
}

// The fight's source comes first, so all draws made through here during a fight share one
// sequence. With neither a manager nor a row source this throws instead of making up a source.
RandomSource& CharacterEntity::Random() const {
    if (manager) {
        return manager->Random();
    }
    // Outside a fight the row hands over the draws; nothing a player sees depends on them.
    if (const BaseGamePlayFormation* row = Formation(); row != nullptr && row->random != nullptr) {
        return *row->random;
    }
    throw std::logic_error("a unit outside a fight draws from its row's random source: set it");
}

// --- reports ---------------------------------------------------------------------------------

void CharacterEntity::OnHealTick(int amount, const BaseCharacterEntity* giver) {
    // The giver may be none, or a unit of another class; the cast then yields null and the tick is
    // reported without a giver.
    const auto* giverUnit = dynamic_cast<const CharacterEntity*>(giver);
    if (amount > 0) {
        Report(manager, &IBattleObserver::OnHeal, giverUnit, *this, amount);
    } else {
        // Poison arrives as a negative amount and is passed on as a positive one: a tick of -30 is
        // reported and shown as 30.
        Report(manager, &IBattleObserver::OnPoison, giverUnit, *this, -amount);
    }
    if (manager) {
        // The text shows after the hp change in the same frame; order does not show.
        if (amount > 0) {
            manager->SpawnHealText(amount, *this);
        } else {
            manager->SpawnPoisonText(-amount, *this);
        }
    }
}

void CharacterEntity::OnBuffPlaced(const CharacterBuff& buff) {
    Report(manager, &IBattleObserver::OnBuff, *this, buff.Id(), buff.ApplyTurns());
}

void CharacterEntity::OnBuffEnded(const std::string& id) {
    Report(manager, &IBattleObserver::OnBuffEnd, *this, id);
}

void CharacterEntity::OnDeath() {
    Report(manager, &IBattleObserver::OnDeath, *this);
}

// --- hits ------------------------------------------------------------------------------------

void CharacterEntity::Attack(CharacterEntity* target, float pAtkRate, float mAtkRate, int hitCount,
                             int fixDamage) {
    if (!target) {
        return;
    }
    // Total stats are read at the moment of the hit, so buffs that began or ended since the action
    // was chosen count. Attack values round up after the rate is applied, while accuracy drops its
    // fraction: 101 attack at rate 0.5 gives 50.5 and is sent as 51, and accuracy 12.9 is sent as
    // 12.
    const CalculationAttributes a = GetTotalAttributes();
    target->ReceiveDamage(CeilToInt(a.pAtk * pAtkRate), CeilToInt(a.mAtk * mAtkRate),
                          TruncToInt(a.acc), a.critChance, a.critDamageRate, hitCount, fixDamage,
                          this);
}

void CharacterEntity::Attack(CharacterEntity* target, const DamageData* damage, float pAtkRate,
                             float mAtkRate, int hitCount, int fixDamage) {
    if (!target) {
        return;
    }
    if (GetWorld().Drawn()) { // facing the target only shows
        glm::vec3 heading = target->GetTransform().Position() - GetTransform().Position();
        // Dropping the height difference keeps the unit upright when the target stands higher or
        // lower. The length check then skips a target straight above, below or at the same spot,
        // where no heading exists.
        heading.y = 0;
        if (glm::dot(heading, heading) > 0) {
            GetTransform().SetRotation(LookRotation(heading));
        }
    }
    if (!damage) {
        Attack(target, pAtkRate, mAtkRate, hitCount, fixDamage);
        return;
    }
    // The hit is handed to the carrier together with its rates and both units, so nothing is dealt
    // directly here. The branch above is the one that hits at once.
    Damage& carrier = CreateDamageCarrier(GetWorld(), *damage, *damageContainer);
    carrier.Setup(*this, *target, pAtkRate, mAtkRate, hitCount, fixDamage);
}

void CharacterEntity::ReceiveDamage(int pAtk, int mAtk, int acc, float critChance,
                                    float critDamageRate, int hitCount, int fixDamage,
                                    const CharacterEntity* attacker) {
    (void)hitCount; // carried with every hit; it does not change the amount
    // The defender's own total stats are read here, so its buffs count at the moment the hit
    // arrives, not when it was sent. Without a database both variation bounds are 0.
    const CalculationAttributes d = GetTotalAttributes();
    const GameDatabase* database = BasePlayerData::GameDatabase();
    const float minVary = database ? database->minAtkVaryRate : 0;
    const float maxVary = database ? database->maxAtkVaryRate : 0;
    const DamageOutcome outcome =
        DamageRule::Resolve(DamageAttack{pAtk, mAtk, acc, critChance, critDamageRate, fixDamage},
                            DamageDefence{d.pDef, d.mDef, d.eva, d.blockChance, d.blockDamageRate},
                            minVary, maxVary, Random());
    if (!outcome.hit) {
        Report(manager, &IBattleObserver::OnMiss, attacker, *this);
        if (manager) {
            manager->SpawnMissText(*this);
        }
    } else {
        // The report goes out before SetHp, so whatever the hp change sets off comes after the hit
        // that caused it. It carries both flags, while the text below shows one: a hit both
        // critical and blocked appears as a block.
        Report(manager, &IBattleObserver::OnHit, attacker, *this, outcome.amount, outcome.critical,
               outcome.blocked);
        if (manager) {
            if (outcome.blocked) {
                manager->SpawnBlockText(outcome.amount, *this);
            } else if (outcome.critical) {
                manager->SpawnCriticalText(outcome.amount, *this);
            } else {
                manager->SpawnDamageText(outcome.amount, *this);
            }
        }
        SetHp(hp - static_cast<float>(outcome.amount));
    }
    // This must follow SetHp: a legacy model picks its hurt or death clip from the hp left after
    // the hit.
    PlayHurt();
    // Clearing the pointer makes this happen once, so later hits on a dead unit do not move it
    // again. Only the height changes, to yOffsetDead; a unit with no such particles keeps its
    // height.
    if (hp <= 0 && disableParticlesOnDeath) {
        StopEffectParticles(*disableParticlesOnDeath);
        disableParticlesOnDeath = nullptr;
        const glm::vec3 position = GetTransform().Position();
        GetTransform().SetPosition({position.x, yOffsetDead, position.z});
    }
}

void CharacterEntity::PlayHurt() {
    if (!animator.HasController() && !animator.HasLegacy()) {
        return;
    }
    if (animator.HasController()) {
        // Clearing the trigger first drops one still pending from an earlier hit, so that hits in
        // quick succession leave a single fresh request.
        animator.ResetTrigger(ANIM_KEY_HURT);
        animator.SetTrigger(ANIM_KEY_HURT);
    } else {
        animator.PlayLegacy(hp > 0 ? "damage" : "die1");
    }
}

// The base class handles the death first; then the camera is sent back and the action parameters
// are cleared, so a unit that dies in mid-action does not keep its action pose.
void CharacterEntity::Dead() {
    BaseCharacterEntity::Dead();
    ClearActionState();
}

void CharacterEntity::ChangeActionClip(const std::string& clip, float length) {
    if (!animator.HasController() && !animator.HasLegacy()) {
        return;
    }
    if (animator.HasController()) {
        animator.SetActionClip(clip, length);
    } else {
        animator.PlayLegacy(clip);
    }
}

void CharacterEntity::PlayLegacyAnimation(const std::string& name) {
    if (animator.HasLegacy()) {
        animator.PlayLegacy(name);
    }
}

// --- choosing --------------------------------------------------------------------------------

CharacterSkill* CharacterEntity::SelectedSkill() const {
    // The range check also covers the normal attack, since -100 is below 0, so callers get null
    // for it and must test Action separately. A skill record of another class gives null as well.
    if (Action < 0 || Action >= static_cast<int>(Skills().size())) {
        return nullptr;
    }
    return dynamic_cast<CharacterSkill*>(Skills()[static_cast<std::size_t>(Action)].get());
}

bool CharacterEntity::IsActiveCharacter() const {
    return manager && manager->activeCharacter.Get() == this;
}

GamePlayFormation* CharacterEntity::BattleFormation() const {
    return dynamic_cast<GamePlayFormation*>(Formation());
}

bool CharacterEntity::IsPlayerCharacter() const {
    const GamePlayFormation* formation = BattleFormation();
    return formation && formation->isPlayerFormation;
}

// Compares the rows by pointer, so a unit is on its own team, and two units without a row count as
// one team.
bool CharacterEntity::IsSameTeamWith(const CharacterEntity* target) const {
    return target && target->Formation() == Formation();
}

bool CharacterEntity::SetAction(int action) {
    // With three skills, -100 and 0 to 2 are accepted, while -1 and 3 leave the earlier choice in
    // place. Whether the skill is ready is not asked here; DoAction(target) checks that.
    if (action != ACTION_ATTACK && (action < 0 || action >= static_cast<int>(Skills().size()))) {
        return false;
    }
    Action = action;
    if (manager) {
        manager->ShowTargetScopesOrDoAction(*this);
    }
    return true;
}

bool CharacterEntity::DoAction(CharacterEntity* target) {
    // A pick while the action is already under way (automatic play) would switch its target
    // in mid-swing; it is refused like any other unsuitable pick.
    if (!target || target->hp <= 0 || isDoingAction) {
        return false;
    }
    // The side is worked out once for the scope checks below. The dead were refused above, so an
    // ally skill cannot be aimed at a fallen ally either.
    const bool onOwnSide = target == this || IsSameTeamWith(target);
    if (Action == ACTION_ATTACK) {
        if (onOwnSide) {
            return false;
        }
    } else {
        const CharacterSkill* skill = SelectedSkill();
        if (!skill || !skill->CastedSkill() || !skill->IsReady()) {
            return false;
        }
        switch (skill->CastedSkill()->usageScope) {
        case SkillUsageScope::Self:
            if (target != this) {
                return false;
            }
            break;
        case SkillUsageScope::Ally:
            if (!onOwnSide) {
                return false;
            }
            break;
        case SkillUsageScope::Enemy:
            if (onOwnSide) {
                return false;
            }
            break;
        case SkillUsageScope::All:
            break;
        }
    }
    // The target is stored only after every check has passed, so a refused pick leaves the earlier
    // one untouched.
    actionTarget = target;
    DoAction();
    return true;
}

void CharacterEntity::DoAction() {
    if (isDoingAction) {
        return;
    }
    // An index that no longer leads to a usable skill record stops here, before anything is
    // reported, and it also guards the SelectedSkill() call below.
    if (Action != ACTION_ATTACK && !SelectedSkill()) {
        return;
    }
    Report(manager, &IBattleObserver::OnAction, *this, Action, actionTarget.Get());
    if (Action == ACTION_ATTACK) {
        StartRoutine(AttackRoutine());
        return;
    }
    // The use is recorded on the skill before its routine starts, so the routine runs with the
    // skill already marked as used.
    SelectedSkill()->OnUseSkill();
    StartRoutine(SkillRoutine());
}

void CharacterEntity::RandomAction() {
    if (!manager) {
        return;
    }
    WeightedRandomizer<int> options;
    // The normal attack is always entered, so there is always something to draw. Equal weights
    // give equal chances: with two ready skills beside the attack, each of the three comes up one
    // time in three. Skills that are not ready are left out.
    options.Set(ACTION_ATTACK, 5);
    for (std::size_t i = 0; i < Skills().size(); ++i) {
        const auto* skill = dynamic_cast<const CharacterSkill*>(Skills()[i].get());
        if (skill && skill->IsReady()) {
            options.Set(static_cast<int>(i), 5);
        }
    }
    // The action is drawn before the target, both from the same source. Swapping the two, or
    // adding a draw, would change every later result of a fight replayed from the same random
    // sequence.
    Action = options.TakeOne(Random());

    std::vector<CharacterEntity*> candidates;
    bool pickTarget = true;
    if (Action == ACTION_ATTACK) {
        candidates = manager->GetFoes(*this);
    } else {
        const Skill* skill = SelectedSkill() ? SelectedSkill()->CastedSkill() : nullptr;
        const SkillUsageScope scope = skill ? skill->usageScope : SkillUsageScope::Self;
        if (scope == SkillUsageScope::Ally) {
            candidates = manager->GetAllies(*this);
        } else if (scope == SkillUsageScope::Enemy) {
            candidates = manager->GetFoes(*this);
        } else {
            // Skills for the unit itself or for all need no single target, so no number is drawn
            // and a target left from before is cleared.
            pickTarget = false;
            actionTarget = {};
        }
    }
    // The empty check keeps RandomIndex from being asked to choose among zero units.
    if (pickTarget && !candidates.empty()) {
        actionTarget =
            candidates[static_cast<std::size_t>(RandomIndex(Random(), candidates.size()))];
    }
    DoAction();
}

void CharacterEntity::ResetStates() {
    actionTarget = {};
    Action = ACTION_ATTACK;
    isDoingAction = false;
}

void CharacterEntity::ClearActionState() {
    if (manager) {
        manager->StartCameraMoveBack();
    }
    if (animator.HasController()) {
        animator.SetInteger(ANIM_KEY_ACTION_STATE, 0);
        animator.SetBool(ANIM_KEY_DO_ACTION, false);
    }
}

void CharacterEntity::NotifyEndAction() {
    if (manager) {
        manager->NotifyEndAction(*this);
    }
}

void CharacterEntity::PlayAttackSound(const std::string& name) {
    if (manager && manager->playSound) {
        manager->playSound(name);
    }
}

// --- moving ----------------------------------------------------------------------------------

void CharacterEntity::MoveTo(const glm::vec3& position, float speed) {
    // Clearing the unit target makes Walk cover the whole way and end at the position itself,
    // instead of stopping short by the reach.
    targetCharacter = {};
    StartMove(position, speed);
}

void CharacterEntity::MoveTo(CharacterEntity& character, float speed) {
    targetCharacter = &character;
    StartMove(character.GetTransform().Position() + glm::vec3(0, yOffset, 0), speed);
}

void CharacterEntity::StartMove(const glm::vec3& position, float speed) {
    // An older walk left running would end later and put the unit at its own old goal, in the
    // middle of the new walk.
    if (moveRoutine_) {
        StopRoutine(moveRoutine_);
        moveRoutine_ = {};
    }
    isReachedTargetCharacter = false;
    // These fields are Walk's only input, so they must be set before the routine starts.
    targetPosition = position;
    moveSpeed_ = speed;
    isMovingToTarget = true;
    moveRoutine_ = StartRoutine(Walk());
    if (!moveRoutine_) {
        // A hidden unit cannot walk; it must not leave its callers waiting.
        isMovingToTarget = false;
    }
}

// Cached because the reach is needed for every walk to a unit; until a capsule is found, each call
// looks again.
const CapsuleCollider* CharacterEntity::Capsule() const {
    if (!capsule_) {
        capsule_ = GetGameObject().GetComponent<CapsuleCollider>();
    }
    return capsule_;
}

float CharacterEntity::ReachOf(const CharacterEntity& target) const {
    float reach = 0;
    // The reach is the sum of both radii: two units with radius 0.4 touch at 0.8. A unit without a
    // capsule adds nothing.
    for (const CharacterEntity* unit : {this, &target}) {
        if (const CapsuleCollider* capsule = unit->Capsule()) {
            reach += capsule->radius;
        }
    }
    return reach;
}

Routine CharacterEntity::Walk() {
    const glm::vec3 start = GetTransform().Position();
    glm::vec3 way = targetPosition - start;
    float length = glm::length(way);
    const CharacterEntity* character = targetCharacter.Get();
    if (character) {
        // A walk to a unit ends where the two touch; it stops short by their reach.
        length = std::max(0.0f, length - ReachOf(*character));
    }
    // A way of zero length has no direction and normalizing it would divide by zero; the zero
    // vector leaves the unit at its start.
    const glm::vec3 direction = glm::length(way) > 0 ? glm::normalize(way) : glm::vec3(0);
    TargetingRigidbody* mover = mover_;
    if (length > 0 && moveSpeed_ > 0) {
        // The walk is timed; the body only shows the way, so where nobody watches it stays put
        // until the walk puts it at its end.
        if (mover && GetWorld().Drawn()) {
            mover->StartMove(start + direction * length, moveSpeed_);
        }
        // Waiting on time alone, not on the body's arrival, makes drawn and undrawn fights take
        // equally long. A speed of 0 or less skips the wait and the unit is put at its end at
        // once.
        co_await WaitForSeconds{length / moveSpeed_};
    }
    isMovingToTarget = false;
    // The mover is stopped before the position is set, so it does not carry the body on past the
    // end.
    if (mover) {
        mover->StopMove();
    }
    if (character) {
        isReachedTargetCharacter = true;
        // Sets the computed end whatever place the body reached, so the result is the same with or
        // without a mover.
        GetTransform().SetPosition(start + direction * length);
    } else {
        if (GetWorld().Drawn()) {
            TurnToEnemyFormation(); // a unit's facing only shows: its anchors are its own place
        }
        GetTransform().SetPosition(targetPosition + glm::vec3(0, yOffset, 0));
    }
    // Cleared last, since the branch above still belongs to the walk to that unit.
    targetCharacter = {};
}

void CharacterEntity::TurnToEnemyFormation() {
    glm::quat heading;
    // Without a battle row, or when the row has no heading to give, the unit keeps the way it
    // faces.
    if (GamePlayFormation* formation = BattleFormation();
        formation && formation->TryGetHeadingToFoeRotation(heading)) {
        GetTransform().SetRotation(heading);
    }
}

} // namespace qelmo
