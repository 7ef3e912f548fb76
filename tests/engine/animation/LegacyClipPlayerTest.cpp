/*
 * Drives a clip player by name and by time, without a world or renderer. Play picks a clip, Update
 * moves it forward, and the tests then read the clip time, the playing state and the bone pose.
 * Clip lengths come from the look, and the clip's name decides whether it stops, loops or holds at
 * its end.
 */
#include "engine/animation/LegacyClipPlayer.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

// Leaves out atk2, damage and customSpell on purpose, so that tests can reach the default length
// of one second.
ModelLook LookWithClips() {
    ModelLook look;
    look.animationStyle = AnimationStyle::Legacy;
    look.clips = {{"idle1", 2.0f}, {"run", 0.8f}, {"atk1", 1.2f}, {"die1", 1.5f}};
    return look;
}

// Takes whole steps until the time is reached, so it can overshoot by about a step. The tests keep
// their checks well clear of clip ends for that reason.
void Advance(LegacyClipPlayer& player, float seconds, float step = 1.0f / 60.0f) {
    for (float t = 0.0f; t < seconds; t += step) {
        player.Update(step);
    }
}

TEST(LegacyClipPlayer, NothingPlaysBeforeTheFirstClip) {
    const ModelLook look = LookWithClips();
    const LegacyClipPlayer player(look);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.CurrentClip(), "");
}

TEST(LegacyClipPlayer, OneShotClipsLastTheirContentLengthThenStop) {
    struct Case {
        const char* clip;
        float length; // as listed in the look, or the 1 s default
    };
    for (const Case& c : {Case{"atk1", 1.2f}, Case{"atk2", 1.0f}, Case{"damage", 1.0f},
                          Case{"customSpell", 1.0f}}) {
        SCOPED_TRACE(c.clip);
        const ModelLook look = LookWithClips();
        LegacyClipPlayer player(look);
        player.Play(c.clip);
        // For atk1 this checks at about 1.1 s and then at about 1.3 s, on either side of its 1.2 s
        // length.
        Advance(player, c.length - 0.1f);
        EXPECT_TRUE(player.IsPlaying());
        Advance(player, 0.2f);
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(player.CurrentClip(), c.clip); // still known after it finished
    }
}

TEST(LegacyClipPlayer, IdleAndRunLoop) {
    const ModelLook look = LookWithClips();
    LegacyClipPlayer player(look);
    for (const char* clip : {"idle1", "run"}) {
        player.Play(clip);
        Advance(player, 5.0f);
        EXPECT_TRUE(player.IsPlaying()) << clip;
        // After 5 s idle1 is in its third round and run in its seventh, so the time must have
        // wrapped to stay below the length.
        EXPECT_LT(player.ClipTime(), look.ClipLengthOf(clip)) << clip;
    }
}

TEST(LegacyClipPlayer, DeathHoldsItsLastPose) {
    const ModelLook look = LookWithClips();
    LegacyClipPlayer player(look);
    player.Play("die1");
    Advance(player, 3.0f);
    EXPECT_TRUE(player.IsPlaying());
    // Twice the clip's length has passed, yet the time stays at its end and the clip still counts
    // as playing.
    EXPECT_FLOAT_EQ(player.ClipTime(), 1.5f);
    // Lying down: the whole figure is turned onto its back.
    EXPECT_LT(player.Pose()[ModelBone::Root].rotation.x, -80.0f);
}

TEST(LegacyClipPlayer, PlayingAgainRestartsTheClip) {
    const ModelLook look = LookWithClips();
    LegacyClipPlayer player(look);
    player.Play("atk1");
    Advance(player, 0.6f);
    // The name is the same as the running clip, which must not turn the call into a no-op.
    player.Play("atk1");
    EXPECT_EQ(player.ClipTime(), 0.0f);
    EXPECT_TRUE(player.IsPlaying());
}

TEST(LegacyClipPlayer, AttackClipsMoveTheSwordArm) {
    const ModelLook look = LookWithClips();
    for (const char* clip : {"atk1", "atk2"}) {
        LegacyClipPlayer player(look);
        player.Play(clip);
        // This falls within the swing of both clips: 37.5 % of atk1 at 1.2 s and 45 % of atk2 at
        // the default 1 s.
        Advance(player, 0.45f);
        EXPECT_LT(player.Pose()[ModelBone::ArmRight].rotation.x, -40.0f) << clip;
    }
}

} // namespace
} // namespace qelmo
