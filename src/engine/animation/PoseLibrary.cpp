/*
 * Computes bone offsets and turns from a time or a progress value, with no state kept between
 * calls. Action and Flinch are at zero at progress 0 and 1, so they can be layered over other
 * poses without a jump, while DeathFall ends in its final pose. Models face +z, so a negative x
 * turn lifts a hanging limb forwards but tips the upright body backwards.
 */
#include "engine/animation/PoseLibrary.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace qelmo {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// 0 -> 1 -> 0 over progress 0..1, peaking at `peak`.
float Hump(float progress, float peak) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Both sides are straight lines: with peak 0.2, progress 0.1 and 0.6 both give 0.5. The peak
    // must be below 1, or the falling side divides by zero.
    return progress < peak ? progress / peak : (1.0f - progress) / (1.0f - peak);
}

// Eases in and out with no slope at either end; the clamp lets callers pass a phase that has not
// begun or is already over.
float SmoothStep(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

} // namespace

namespace PoseLibrary {

BonePose Idle(float seconds) {
    BonePose pose;
    // 0.35 breaths a second, so one takes about 2.9 s.
    const float breath = std::sin(seconds * kTau * 0.35f);
    pose[ModelBone::Body].offset.y = breath * 0.012f;
    pose[ModelBone::Body].rotation.x = breath * 1.0f;
    pose[ModelBone::Head].rotation.x = -breath * 2.0f;
    pose[ModelBone::ArmLeft].rotation.z = -4.0f - breath * 2.0f;
    pose[ModelBone::ArmRight].rotation.z = 4.0f + breath * 2.0f;
    pose[ModelBone::ArmRight].rotation.x = -20.0f; // sword held a little forward
    return pose;
}

BonePose Run(float seconds, float speed) {
    BonePose pose;
    // Speed 0 gives 1.6, speed 1 gives 1.8, and from 4 up it stays at 2.4.
    const float cadence = 1.6f + std::clamp(speed, 0.0f, 4.0f) * 0.2f; // strides per second
    const float phase = seconds * kTau * cadence;
    const float swing = std::sin(phase);
    pose[ModelBone::Body].rotation.x = 10.0f;
    // The absolute value gives two rises per stride, highest as the legs pass each other.
    pose[ModelBone::Body].offset.y = std::abs(std::cos(phase)) * 0.05f;
    pose[ModelBone::LegLeft].rotation.x = swing * 35.0f;
    pose[ModelBone::LegRight].rotation.x = -swing * 35.0f;
    pose[ModelBone::ArmLeft].rotation.x = -swing * 30.0f;
    // The -20 matches the arm's turn in Idle, so the sword arm keeps its bias when the two are
    // blended.
    pose[ModelBone::ArmRight].rotation.x = swing * 30.0f - 20.0f;
    return pose;
}

BonePose Action(ActionMotion motion, float progress) {
    BonePose pose;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    switch (motion) {
    case ActionMotion::Swing: {
        // Wind up over the first 40 %, slash down through 60 %, recover.
        const float windUp = SmoothStep(p / 0.4f);
        const float slash = SmoothStep((p - 0.4f) / 0.2f);
        const float recover = SmoothStep((p - 0.6f) / 0.4f);
        const float raise = (windUp - slash * 1.6f) * (1.0f - recover);
        // At 0.4 raise is 1 and the arm is at -150 degrees. At 0.6 raise is 1 - 1.6 = -0.6, so the
        // arm is at 90 - 40 = 50. At 1 recover is 1 and all three turns are zero.
        pose[ModelBone::ArmRight].rotation.x = -150.0f * raise - 40.0f * slash * (1 - recover);
        pose[ModelBone::Body].rotation.y = 25.0f * raise;
        pose[ModelBone::Body].rotation.x = 12.0f * slash * (1.0f - recover);
        break;
    }
    case ActionMotion::Lunge: {
        const float thrust = Hump(p, 0.45f);
        pose[ModelBone::Body].rotation.x = 25.0f * thrust;
        pose[ModelBone::Root].offset.z = 0.5f * thrust;
        pose[ModelBone::ArmRight].rotation.x = -85.0f * thrust;
        pose[ModelBone::LegLeft].rotation.x = -30.0f * thrust;
        pose[ModelBone::LegRight].rotation.x = 25.0f * thrust;
        break;
    }
    case ActionMotion::Cast: {
        const float lift = Hump(p, 0.5f);
        pose[ModelBone::ArmLeft].rotation.x = -160.0f * lift;
        pose[ModelBone::ArmRight].rotation.x = -160.0f * lift;
        pose[ModelBone::ArmLeft].rotation.z = -20.0f * lift;
        pose[ModelBone::ArmRight].rotation.z = 20.0f * lift;
        pose[ModelBone::Head].rotation.x = -15.0f * lift;
        pose[ModelBone::Body].offset.y = 0.08f * lift;
        break;
    }
    }
    return pose;
}

BonePose Flinch(float progress) {
    BonePose pose;
    // The early peak makes the jolt sharp: it takes a fifth of the time, the return the rest.
    const float jolt = Hump(progress, 0.2f);
    pose[ModelBone::Body].rotation.x = -14.0f * jolt;
    pose[ModelBone::Head].rotation.x = -12.0f * jolt;
    pose[ModelBone::Root].offset.z = -0.12f * jolt;
    pose[ModelBone::ArmLeft].rotation.x = -25.0f * jolt;
    pose[ModelBone::ArmRight].rotation.x = -25.0f * jolt;
    return pose;
}

BonePose DeathFall(float progress) {
    BonePose pose;
    const float fall = std::clamp(progress, 0.0f, 1.0f);
    const float eased = fall * fall; // gathers speed like a real fall
    // The other bones all hang from Root, so this tips the whole figure; halfway, eased is 0.25
    // and the turn is -22 degrees.
    pose[ModelBone::Root].rotation.x = -88.0f * eased;
    pose[ModelBone::Root].offset.y = 0.12f * eased; // the torso's depth keeps it on the ground
    pose[ModelBone::ArmLeft].rotation.z = -50.0f * SmoothStep(fall);
    pose[ModelBone::ArmRight].rotation.z = 50.0f * SmoothStep(fall);
    pose[ModelBone::Head].rotation.x = -20.0f * SmoothStep(fall);
    return pose;
}

ActionMotion MotionForClip(std::string_view clipName) {
    std::string lower(clipName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto mentions = [&](std::initializer_list<std::string_view> words) {
        return std::any_of(words.begin(), words.end(), [&](std::string_view word) {
            return lower.find(word) != std::string::npos;
        });
    };
    // Words match anywhere in the name and cast words are tried first, so "SpellThrust" casts.
    if (mentions({"cast", "spell", "magic", "heal", "buff"})) {
        return ActionMotion::Cast;
    }
    if (mentions({"lunge", "stab", "thrust", "pierce", "dash"})) {
        return ActionMotion::Lunge;
    }
    return ActionMotion::Swing;
}

} // namespace PoseLibrary

} // namespace qelmo
