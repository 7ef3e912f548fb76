/*
 * Walks a character to its slot and then keeps it acting, through an Animator if it has one and a
 * LegacyAnimation otherwise. Update moves it and sets arrived_; the routine begun in Start waits
 * for that flag before taking its first turn. dead_ is shared as well: it halts the walk, blocks
 * Attack and makes the routine pass over its turns.
 */
#include "app/game/DemoWalker.hpp"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.hpp"
#include "engine/animation/LegacyAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

namespace qelmo {

void DemoWalker::Start() {
    SetMoving(true);
    StartRoutine(ActNowAndThen());
}

void DemoWalker::Update() {
    if (arrived_ || dead_) {
        return;
    }
    Transform& transform = GetTransform();
    const glm::vec3 toSlot = slot_ - transform.Position();
    const float distance = glm::length(toSlot);
    const float step = kWalkSpeed * GetTime().DeltaTime();
    // Snapping once the rest fits in one step (about 0.037 m at 60 frames a second) prevents
    // overshooting, and keeps a zero distance away from the division below.
    if (distance <= step) {
        transform.SetPosition(slot_);
        transform.LookAt(slot_ + glm::vec3(0.0f, 0.0f, -1.0f)); // face the camera
        arrived_ = true;
        SetMoving(false);
        return;
    }
    transform.LookAt(slot_);
    transform.Translate(toSlot / distance * step);
}

void DemoWalker::SetMoving(bool moving) {
    if (auto* animator = GetGameObject().GetComponent<Animator>()) {
        animator->Controller().SetFloat("Speed", moving ? kWalkSpeed : 0.0f);
    } else if (auto* legacy = GetGameObject().GetComponent<LegacyAnimation>()) {
        legacy->Play(moving ? "run" : "idle1");
    }
}

void DemoWalker::Attack() {
    if (dead_) {
        return;
    }
    if (auto* animator = GetGameObject().GetComponent<Animator>()) {
        animator->Controller().SetActionClip({"swing", 0.8f});
        animator->Controller().SetBool("DoAction", true);
        Invoke(0.8f, [animator] { animator->Controller().SetBool("DoAction", false); });
    } else if (auto* legacy = GetGameObject().GetComponent<LegacyAnimation>()) {
        legacy->Play("atk1");
    }
}

void DemoWalker::ToggleDeath() {
    dead_ = !dead_;
    if (auto* animator = GetGameObject().GetComponent<Animator>()) {
        animator->Controller().SetBool("IsDead", dead_);
    } else if (auto* legacy = GetGameObject().GetComponent<LegacyAnimation>()) {
        legacy->Play(dead_ ? "die1" : "idle1");
    }
    // On a legacy model this replaces the idle1 just started with run.
    if (!dead_ && !arrived_) {
        SetMoving(true); // back on its feet, on its way again
    }
}

Routine DemoWalker::ActNowAndThen() {
    co_await WaitUntil{[this] { return arrived_; }};
    int turn = 0;
    while (true) {
        co_await WaitForSeconds{pauseSeconds_};
        // The pause comes before this check, so a dead character still yields each round, and its
        // turn count stands still.
        if (dead_) {
            continue;
        }
        ++turn;
        if (auto* animator = GetGameObject().GetComponent<Animator>()) {
            // Turns 1 and 2 set ActionState to 1 and 2, turn 3 is the flinch, and turn 4 starts
            // over.
            if (turn % 3 == 0) {
                animator->Controller().SetTrigger("Hurt");
                continue;
            }
            animator->Controller().SetInteger("ActionState", turn % 3);
            co_await WaitForSeconds{1.0f};
            animator->Controller().SetInteger("ActionState", 0);
        } else if (auto* legacy = GetGameObject().GetComponent<LegacyAnimation>()) {
            // Over six turns this gives atk1, atk2, damage, atk2, atk1, damage.
            legacy->Play(turn % 3 == 0 ? "damage" : (turn % 2 == 0 ? "atk2" : "atk1"));
            co_await WaitWhile{[legacy] { return legacy->IsPlaying(); }};
            // Death may have come during the clip; idle1 would then replace die1.
            if (!dead_) {
                legacy->Play("idle1");
            }
        }
    }
}

} // namespace qelmo
