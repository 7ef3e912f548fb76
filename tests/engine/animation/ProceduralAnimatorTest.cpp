/*
 * Drives the animator through its controller's parameters and reads the resulting pose. Parameters
 * are written by name, Update takes them in and advances the motion, and Pose shows the result, so
 * a change is visible only after an update. Run, actions, flinch and death move different bones or
 * axes, which lets the tests tell them apart. Death overrides both running and flinching.
 */
#include "engine/animation/ProceduralAnimator.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace qelmo {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Advance(ProceduralAnimator& animator, float seconds) {
    // Rounds to the nearest frame, since the float division can land just below a whole number and
    // a plain cast would then lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        animator.Update(kFrame);
    }
}

// The largest leg swing seen over `seconds`, in degrees.
float LegSwing(ProceduralAnimator& animator, float seconds) {
    float most = 0.0f;
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        // Measuring also moves the animator on by the given time, so the order of calls in a test
        // matters.
        animator.Update(kFrame);
        most = std::max(most, std::abs(animator.Pose()[ModelBone::LegLeft].rotation.x));
    }
    return most;
}

TEST(ProceduralAnimator, IdleBreathesWithoutStepping) {
    ProceduralAnimator animator;
    Advance(animator, 0.5f);
    const float chestEarly = animator.Pose()[ModelBone::Body].offset.y;
    Advance(animator, 0.9f);
    EXPECT_NE(animator.Pose()[ModelBone::Body].offset.y, chestEarly);
    // Breathing shows on the body's height alone, and the legs stay almost still.
    EXPECT_LT(LegSwing(animator, 2.0f), 1.0f);
}

TEST(ProceduralAnimator, RunsOnlyAboveTheSpeedThreshold) {
    struct Case {
        float speed;
        bool runs;
    };
    // The cases place the threshold somewhere between 0.1 and 0.5, so a small leftover speed does
    // not start the run.
    for (const Case& c :
         {Case{0.0f, false}, Case{0.1f, false}, Case{0.5f, true}, Case{3.0f, true}}) {
        ProceduralAnimator animator;
        animator.Controller().SetFloat("Speed", c.speed);
        Advance(animator, 0.5f); // let the run blend in
        EXPECT_EQ(LegSwing(animator, 1.0f) > 20.0f, c.runs) << "speed " << c.speed;
    }
}

TEST(ProceduralAnimator, EachActionStateHasItsOwnMotion) {
    // State 1 swings the sword arm high; state 2 lunges the whole figure forwards.
    ProceduralAnimator swing;
    swing.Controller().SetInteger("ActionState", 1);
    Advance(swing, 0.35f);
    EXPECT_LT(swing.Pose()[ModelBone::ArmRight].rotation.x, -90.0f);
    // State 1 leaves the root in place. Forward movement of the root therefore identifies the
    // lunge, here and in the action slot test.
    EXPECT_NEAR(swing.Pose()[ModelBone::Root].offset.z, 0.0f, 1e-4f);

    ProceduralAnimator lunge;
    lunge.Controller().SetInteger("ActionState", 2);
    Advance(lunge, 0.45f);
    EXPECT_GT(lunge.Pose()[ModelBone::Root].offset.z, 0.3f);

    // Clearing the state fades the motion out.
    lunge.Controller().SetInteger("ActionState", 0);
    Advance(lunge, 0.5f);
    EXPECT_NEAR(lunge.Pose()[ModelBone::Root].offset.z, 0.0f, 1e-4f);
}

TEST(ProceduralAnimator, ActionSlotClipPlaysOverItsOwnLength) {
    ProceduralAnimator animator;
    animator.Controller().SetActionClip({"lungeStrike", 2.0f});
    animator.Controller().SetInteger("ActionState", 1); // the slot wins over a held state
    animator.Controller().SetBool("DoAction", true);
    // The clip lasts 2 s, so its peak comes at 0.9 s. State 1 alone would keep the root at 0,
    // which means an offset above 0.4 can only come from the slot.
    Advance(animator, 0.9f); // the lunge peaks at 45 % of the clip
    EXPECT_GT(animator.Pose()[ModelBone::Root].offset.z, 0.4f);
    // This brings the total to 2.2 s. DoAction is still true, but the lunge is over and does not
    // hold its last pose.
    Advance(animator, 1.3f); // past the clip's end: back to the start pose
    EXPECT_LT(animator.Pose()[ModelBone::Root].offset.z, 0.05f);
}

TEST(ProceduralAnimator, HurtTriggerFlinchesOnceAndIsUsedUp) {
    ProceduralAnimator animator;
    animator.Controller().SetTrigger("Hurt");
    // A single update both starts the flinch and consumes the trigger, so one hit cannot play
    // twice.
    animator.Update(kFrame);
    EXPECT_TRUE(animator.IsFlinching());
    EXPECT_FALSE(animator.Controller().IsTriggerSet("Hurt"));
    Advance(animator, 0.05f);
    EXPECT_LT(animator.Pose()[ModelBone::Root].offset.z, -0.05f); // jerked back
    Advance(animator, 0.5f);
    EXPECT_FALSE(animator.IsFlinching());
}

TEST(ProceduralAnimator, DeathFallsAndStaysDownUntilRevived) {
    ProceduralAnimator animator;
    // Death follows a held bool and not a trigger: the figure stays down while it is true and gets
    // up again once it is cleared.
    animator.Controller().SetBool("IsDead", true);
    animator.Controller().SetFloat("Speed", 2.0f); // the dead do not run
    Advance(animator, 2.0f);
    EXPECT_FLOAT_EQ(animator.DeathProgress(), 1.0f);
    EXPECT_LT(animator.Pose()[ModelBone::Root].rotation.x, -80.0f);
    // Speed is still 2, which would swing the legs by more than 20 degrees on a living figure.
    EXPECT_LT(LegSwing(animator, 1.0f), 1.0f);

    animator.Controller().SetTrigger("Hurt"); // a hit on the dead shows no flinch
    animator.Update(kFrame);
    EXPECT_FALSE(animator.IsFlinching());

    animator.Controller().SetBool("IsDead", false);
    Advance(animator, 1.0f);
    EXPECT_FLOAT_EQ(animator.DeathProgress(), 0.0f);
}

TEST(ProceduralAnimator, SameInputsGiveTheSamePose) {
    ProceduralAnimator a, b;
    for (ProceduralAnimator* animator : {&a, &b}) {
        animator->Controller().SetFloat("Speed", 1.0f);
        Advance(*animator, 1.3f);
    }
    // The comparison is exact because equal steps must give equal floats. Any hidden randomness or
    // clock in the animator would break it.
    EXPECT_EQ(a.Pose()[ModelBone::LegLeft].rotation.x, b.Pose()[ModelBone::LegLeft].rotation.x);
}

} // namespace
} // namespace qelmo
