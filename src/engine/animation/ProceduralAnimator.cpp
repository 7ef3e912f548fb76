/*
 * Splits the work in two: Update moves timers and blend weights from the controller's parameters,
 * and Pose layers PoseLibrary motions by those weights. Weights move in small steps, so a changed
 * parameter fades a layer instead of switching it. While dead, running and acting fade out and no
 * new flinch starts.
 */
#include "engine/animation/ProceduralAnimator.hpp"

#include <algorithm>
#include <cmath>

namespace qelmo {

namespace {

constexpr float kBlendPerSecond = 8.0f; // how fast layers fade in and out
constexpr float kFlinchSeconds = 0.35f;
constexpr float kFallSeconds = 0.7f;
constexpr float kStandUpSeconds = 0.3f;

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) {
        return target;
    }
    return current + (target > current ? maxStep : -maxStep);
}

} // namespace

// Members are initialised in declaration order, so setup_ and controller_ are ready before the
// handles made from them.
ProceduralAnimator::ProceduralAnimator(ProceduralAnimatorSetup setup)
    : setup_(std::move(setup)), isDeadParameter_(controller_.ParameterOf(setup_.isDeadParameter)),
      speedParameter_(controller_.ParameterOf(setup_.speedParameter)),
      actionStateParameter_(controller_.ParameterOf(setup_.actionStateParameter)),
      doActionParameter_(controller_.ParameterOf(setup_.doActionParameter)),
      hurtParameter_(controller_.ParameterOf(setup_.hurtParameter)) {}

void ProceduralAnimator::Update(float deltaSeconds) {
    const float dt = std::max(deltaSeconds, 0.0f);
    seconds_ += dt;
    const AnimatorController& c = controller_;

    const bool dead = c.GetBool(isDeadParameter_);
    // Moves on from wherever it stands, so a model revived at 0.5 is up again in 0.15 s.
    deathProgress_ = dead ? std::min(deathProgress_ + dt / kFallSeconds, 1.0f)
                          : std::max(deathProgress_ - dt / kStandUpSeconds, 0.0f);

    speed_ = c.GetFloat(speedParameter_);
    const bool running = !dead && speed_ > setup_.runThreshold;
    // A full fade takes 1 / 8 = 0.125 s.
    runWeight_ = MoveTowards(runWeight_, running ? 1.0f : 0.0f, dt * kBlendPerSecond);

    const int state = c.GetInteger(actionStateParameter_);
    if (state != actionState_) {
        actionState_ = state;
        actionStateTime_ = 0.0f;
    } else {
        // Runs on under a slot clip too, so a state held throughout comes back mid-loop.
        actionStateTime_ += dt;
    }
    const bool doAction = c.GetBool(doActionParameter_);
    if (doAction && !doingAction_) {
        actionClipTime_ = 0.0f;
    } else if (doAction) {
        actionClipTime_ += dt;
    }
    doingAction_ = doAction;

    // The action slot wins over a held state; both hold their last motion while fading.
    bool acting = false;
    if (doAction) {
        const AnimationClip& clip = c.ActionClip();
        if (clip.name != motionClipName_) {
            motionClipName_ = clip.name;
            motionClip_ = PoseLibrary::MotionForClip(clip.name);
        }
        lastMotion_ = motionClip_;
        // Stays at 1 when the flag is on past the clip's end; the floor avoids dividing by a zero
        // length.
        lastProgress_ = std::min(actionClipTime_ / std::max(clip.length, 0.01f), 1.0f);
        acting = true;
    } else if (actionState_ != 0) {
        const auto found = setup_.stateMotions.find(actionState_);
        lastMotion_ = found == setup_.stateMotions.end() ? ActionMotion::Swing : found->second;
        const float length = std::max(setup_.stateActionLength, 0.01f);
        // With length 1.0, a time of 2.25 gives progress 0.25.
        lastProgress_ = std::fmod(actionStateTime_, length) / length;
        acting = true;
    }
    acting = acting && !dead;
    actionWeight_ = MoveTowards(actionWeight_, acting ? 1.0f : 0.0f, dt * kBlendPerSecond);

    // Consuming comes first in the test, so the trigger is taken while dead too rather than left
    // for later.
    if (controller_.ConsumeTrigger(hurtParameter_) && !dead) {
        flinchTime_ = 0.0f;
    } else if (flinchTime_ >= 0.0f) {
        flinchTime_ += dt;
        if (flinchTime_ > kFlinchSeconds) {
            // A negative time marks no flinch, which IsFlinching and Pose test by sign.
            flinchTime_ = -1.0f;
        }
    }
}

BonePose ProceduralAnimator::Pose() const {
    BonePose pose;
    // Idle and Run share a weight of 1; the layers after them are added on top.
    pose.Add(PoseLibrary::Idle(seconds_), 1.0f - runWeight_);
    pose.Add(PoseLibrary::Run(seconds_, speed_), runWeight_);
    pose.Add(PoseLibrary::Action(lastMotion_, lastProgress_), actionWeight_);
    if (flinchTime_ >= 0.0f) {
        pose.Add(PoseLibrary::Flinch(flinchTime_ / kFlinchSeconds), 1.0f);
    }
    // At progress 0 this pose is all zero, so a standing model needs no test.
    pose.Add(PoseLibrary::DeathFall(deathProgress_), 1.0f);
    return pose;
}

} // namespace qelmo
