// The simple clip player of "Legacy" models: one named clip at a time ("idle1", "run",
// "atk1", "atk2", "damage", "die1" or any other name), each lasting the length the model
// lists. "idle1" and "run" loop; "die1" holds its last pose and keeps playing; other clips
// play once and then nothing plays until the next `Play`.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/BonePose.hpp"
#include "engine/animation/ModelLook.hpp"

namespace qelmo {

class LegacyClipPlayer {
public:
    /// `look` gives the clip lengths; it must outlive the player.
    explicit LegacyClipPlayer(const ModelLook& look) : look_(&look) {}

    /// Starts `clipName` from its beginning (also when it is already playing).
    void Play(std::string_view clipName);
    void Stop();

    bool IsPlaying() const { return playing_; }
    /// The clip last started, also after it finished; empty before the first `Play`.
    const std::string& CurrentClip() const { return clip_; }
    float ClipTime() const { return time_; }

    void Update(float deltaSeconds);
    BonePose Pose() const;

private:
    const ModelLook* look_;
    std::string clip_;
    float length_ = 1.0f;
    float time_ = 0.0f;
    bool playing_ = false;
};

} // namespace qelmo
