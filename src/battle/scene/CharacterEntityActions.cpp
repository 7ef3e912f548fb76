// The timed routines of a unit's action: the normal attack, the skill with its buffs and
// attacks, and the waits they share. Each routine ends by reporting to the battle manager.
#include "battle/rules/ActionScopes.hpp"
#include "battle/rules/BattleMath.hpp"
#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/Damage.hpp"
#include "battle/scene/GameEffect.hpp"
#include "battle/scene/GamePlayManager.hpp"
#include "definitions/AnimationData.hpp"
#include "definitions/Skill.hpp"

#include <algorithm>

namespace qelmo {

namespace {
// One normal attack in five flies the camera in close.
constexpr float kZoomDrawAbove = 0.8f;
} // namespace

// An ordinary function rather than a coroutine, which is why it can return an empty routine; the
// loop that really waits sits in WaitForFlights.
Routine CharacterEntity::WaitForDamages() {
    if (damages.empty()) {
        return {}; // nothing in flight: awaiting an empty routine goes on at once
    }
    return WaitForFlights();
}

Routine CharacterEntity::WaitForFlights() {
    // Each carrier leaves the list when it lands; wait on the flights one after another.
    while (true) {
        // References to carriers that no longer exist come back empty and are swept out first, so
        // the front entry is a live one when its flight is awaited.
        std::erase_if(damages, [](const Ref<Damage>& carrier) { return !carrier.Get(); });
        if (damages.empty()) {
            co_return;
        }
        // After the wait this pointer is only compared, never followed, because the carrier may
        // have been destroyed in the meantime.
        Damage* carrier = damages.front().Get();
        co_await WaitForRoutine{carrier->Flight()};
        // A flight cut short (its carrier went with the scene) must not hold the action.
        if (!damages.empty() && damages.front().Get() == carrier) {
            damages.erase(damages.begin());
        }
    }
}

void CharacterEntity::PlayActionAnimation(const AnimationData* animation,
                                          bool attackClipsForLegacy) {
    const bool controller = animator.HasController();
    if (animation && controller) {
        // A state animation only sets a number, the other kind swaps in a clip and raises the
        // DoAction flag. ClearActionState resets both, so callers run it once the animation is
        // over.
        if (animation->type == AnimationDataType::ChangeAnimationByState) {
            animator.SetInteger(ANIM_KEY_ACTION_STATE, animation->animationActionState);
        } else if (const AnimationClipData* clip = GetAnimationClip(animation)) {
            animator.SetActionClip(clip->name, clip->length);
            animator.SetBool(ANIM_KEY_DO_ACTION, true);
        }
        return;
    }
    if (!animator.HasLegacy()) {
        return;
    }
    if (attackClipsForLegacy) {
        // A draw above 0.5 plays "atk1", so 0.7 gives "atk1" and 0.5 itself gives "atk2".
        animator.PlayLegacy(Random().Value() > 0.5f ? "atk1" : "atk2");
    } else if (const AnimationClipData* clip = GetAnimationClip(animation)) {
        animator.PlayLegacy(clip->name);
    }
}

Routine CharacterEntity::AttackRoutine() {
    isDoingAction = true;
    // The draw stands first in the condition, so it is taken with or without a manager.
    if (Random().Value() > kZoomDrawAbove && manager) {
        manager->StartActionMoveCameraToZoomPos();
    }
    const AttackAnimationData* animation = nullptr;
    if (!AttackAnimations().empty()) {
        animation = AttackAnimations()[static_cast<std::size_t>(
            RandomIndex(Random(), AttackAnimations().size()))];
    }
    CharacterEntity* target = actionTarget.Get();
    // Only close attacks walk up to the target; a ranged one is made from where the unit stands.
    if (!GetIsRangeAttack(animation) && target && manager) {
        MoveTo(*target, manager->doActionMoveSpeed);
        co_await WaitForRoutine{CurrentMove()};
    }
    PlayActionAnimation(animation, true);
    const float hitDuration = GetHitDuration(animation);
    // The animation time is split at the hit: with 1.0 seconds and the hit at 0.4, it waits 0.4,
    // strikes, then waits the other 0.6 below. Carrier flight time comes in between and is not
    // deducted.
    co_await WaitForSeconds{hitDuration};
    if (animation) {
        PlayAttackSound(animation->SoundCategory);
    }
    // Reads actionTarget again, since the unit may have vanished during the waits. The normal
    // attack uses full rates, one hit and no fixed damage.
    Attack(actionTarget.Get(), GetDamage(animation), 1, 1, 1, 0);
    co_await WaitForDamages();
    co_await WaitForSeconds{std::max(0.0f, GetAnimationDuration(animation) - hitDuration)};
    ClearActionState();
    if (manager) {
        // Walks back to the unit's own place. Ending a walk at a position also turns a drawn unit
        // toward the foes again, undoing the facing that Attack gave it.
        MoveTo(Container()->GetTransform().Position(), manager->actionDoneMoveSpeed);
        co_await WaitForRoutine{CurrentMove()};
    }
    // Cleared before the report: if the manager chose this unit again from inside that call,
    // DoAction would refuse while the flag is set.
    isDoingAction = false;
    NotifyEndAction();
}

Routine CharacterEntity::SkillRoutine() {
    isDoingAction = true;
    const CharacterSkill* record = SelectedSkill();
    const Skill* skill = record ? record->CastedSkill() : nullptr;
    const SkillCastAnimationData* cast = skill ? skill->castAnimation : nullptr;
    if (GetCastAtMapCenter(cast) && manager) {
        MoveTo(manager->MapCenterPosition(), manager->doActionMoveSpeed);
        co_await WaitForRoutine{CurrentMove()};
    }
    std::vector<Ref<GameEffect>> castEffects;
    if (const CharacterEffectData* effects = GetCastEffects(cast)) {
        castEffects = InstantiatesTo(*effects, *this);
    }
    PlayActionAnimation(cast, false);
    // The cast effects last exactly as long as this wait; they are destroyed right after it,
    // before any buff or attack.
    co_await WaitForSeconds{GetAnimationDuration(cast)};
    ClearActionState();
    DestroyEffects(castEffects);
    PlayAttackSound("Buff");
    if (skill) {
        // Buffs come before attacks, so stat changes they bring are in place when the attacks are
        // worked out. Without a skill both are skipped, and the routine still walks home and
        // reports, so the turn can end.
        co_await BuffRoutine(*skill, record->Level);
        co_await SkillAttackRoutine(*skill, record->Level);
    }
    if (manager) {
        MoveTo(Container()->GetTransform().Position(), manager->actionDoneMoveSpeed);
        co_await WaitForRoutine{CurrentMove()};
    }
    isDoingAction = false;
    NotifyEndAction();
}

Routine CharacterEntity::BuffRoutine(const Skill& skill, int level) {
    for (std::size_t i = 0; i < skill.buffs.size() && manager; ++i) {
        const std::optional<SkillBuff>& buff = skill.buffs[i];
        // Empty slots are skipped but keep their index, because that index is handed to ApplyBuff
        // and forms part of the buff's id.
        if (!buff) {
            continue;
        }
        std::vector<CharacterEntity*> allies = manager->GetAllies(*this);
        std::vector<CharacterEntity*> foes = manager->GetFoes(*this);
        // One chance draw decides for the whole buff entry, not one per receiver.
        if (!buff->RandomToApply(level, Random())) {
            continue;
        }
        CharacterEntity* target = actionTarget.Get();
        // With no target this is false, and BuffReceivers gets a null target to work with.
        const bool targetIsAlly = target && (target == this || IsSameTeamWith(target));
        const std::vector<CharacterEntity*> receivers =
            BuffReceivers(buff->buffScope, this, target, targetIsAlly, std::move(allies),
                          std::move(foes), Random());
        for (CharacterEntity* receiver : receivers) {
            receiver->ApplyBuff(this, level, &skill, static_cast<int>(i));
        }
    }
    // Reached even when no buff was applied, so the attacks do not begin in the same frame.
    co_await NextFrame{};
}

Routine CharacterEntity::SkillAttackRoutine(const Skill& skill, int level) {
    if (skill.attacks.empty() || !manager) {
        co_return;
    }
    // The unit runs up once per skill and stays there for the following attacks; SkillRoutine
    // brings it home at the end.
    bool ranToTarget = false;
    for (const SkillAttack& attack : skill.attacks) {
        std::vector<CharacterEntity*> foes = manager->GetFoes(*this);
        const AttackAnimationData* animation = attack.attackAnimation;
        if (!GetIsRangeAttack(animation) && !ranToTarget && actionTarget.Get()) {
            MoveTo(*actionTarget.Get(), manager->doActionMoveSpeed);
            ranToTarget = true;
            co_await WaitForRoutine{CurrentMove()};
        }
        PlayActionAnimation(animation, false);
        const float hitDuration = GetHitDuration(animation);
        co_await WaitForSeconds{hitDuration};

        const SkillAttackDamage& damage = attack.attackDamage;
        const float pRate = damage.GetPAtkDamageRate(level);
        const float mRate = damage.GetMAtkDamageRate(level);
        // Fixed damage is cut to a whole number: 12.9 counts as 12.
        const int fixDamage = TruncToInt(damage.GetFixDamage(level));
        const DamageData* carrier = GetDamage(animation);
        const AttackScopeRule rule = RuleOf(attack.attackScope, static_cast<int>(foes.size()));
        if (rule.hitsTarget) {
            Attack(actionTarget.Get(), carrier, pRate, mRate, damage.hitCount, fixDamage);
        }
        // The list keeps everyone alive when the attack began: the target may be hit again.
        for (int hit = 0; hit < rule.randomHits && !foes.empty(); ++hit) {
            Attack(TakeRandom(foes, Random()), carrier, pRate, mRate, damage.hitCount, fixDamage);
        }
        if (animation) {
            PlayAttackSound(animation->SoundCategory);
        }
        // Only the rest of the animation is waited for, not the carriers, so the next attack may
        // start while earlier ones still fly.
        co_await WaitForSeconds{std::max(0.0f, GetAnimationDuration(animation) - hitDuration)};
        ClearActionState();
        // Gives the cleared animation parameters a frame of their own before the next attack sets
        // them again.
        co_await NextFrame{};
    }
    // Collects the carriers of all attacks, so the unit does not walk home or end its turn before
    // they are done.
    co_await WaitForDamages();
}

} // namespace qelmo
