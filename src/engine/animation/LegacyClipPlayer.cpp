/*
 * Runs a clock over one named clip and turns it into a pose on request. Play restarts the clock,
 * Update moves it and settles what happens at the clip's end, and Pose maps name and time to a
 * motion. Pose changes nothing, so asking for it does not disturb the timing.
 */
#include "engine/animation/LegacyClipPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/PoseLibrary.hpp"

namespace qelmo {

namespace {

bool Loops(std::string_view clip) {
    return clip == "idle1" || clip == "run";
}
bool Holds(std::string_view clip) {
    return clip == "die1";
}

} // namespace

void LegacyClipPlayer::Play(std::string_view clipName) {
    clip_ = std::string(clipName);
    // The 0.01 s floor keeps Update's fmod and Pose's division away from a zero length.
    length_ = std::max(look_->ClipLengthOf(clip_), 0.01f);
    time_ = 0.0f;
    playing_ = true;
}

void LegacyClipPlayer::Stop() {
    playing_ = false;
}

void LegacyClipPlayer::Update(float deltaSeconds) {
    if (!playing_) {
        return;
    }
    time_ += std::max(deltaSeconds, 0.0f);
    if (time_ < length_) {
        return;
    }
    if (Loops(clip_)) {
        // Keeps the overshoot: with length 1.0, a time of 1.05 goes on from 0.05.
        time_ = std::fmod(time_, length_);
    } else if (Holds(clip_)) {
        time_ = length_;
    } else {
        time_ = length_;
        playing_ = false;
    }
}

BonePose LegacyClipPlayer::Pose() const {
    const float progress = std::clamp(time_ / length_, 0.0f, 1.0f);
    // die1 keeps its pose even after Stop; other stopped clips give the idle pose at time 0.
    if (clip_.empty() || (!playing_ && clip_ != "die1")) {
        return PoseLibrary::Idle(0.0f);
    }
    if (clip_ == "idle1") {
        return PoseLibrary::Idle(time_);
    }
    if (clip_ == "run") {
        return PoseLibrary::Run(time_, 1.0f);
    }
    if (clip_ == "atk1") {
        return PoseLibrary::Action(ActionMotion::Swing, progress);
    }
    if (clip_ == "atk2") {
        return PoseLibrary::Action(ActionMotion::Lunge, progress);
    }
    if (clip_ == "damage") {
        return PoseLibrary::Flinch(progress);
    }
    if (clip_ == "die1") {
        return PoseLibrary::DeathFall(progress);
    }
    return PoseLibrary::Action(PoseLibrary::MotionForClip(clip_), progress);
}

} // namespace qelmo
