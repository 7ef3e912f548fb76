// The background music: one looping track whose volume eases towards a target (full, low
// while a fight ends, none), at most 5 per second, scaled by the music group's level. A new
// track eases the old one out first and then eases in, so scenes change their music
// without a jump.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>

namespace qelmo {

class AudioManager;
class AudioSystem;

class GameMusic : public Component {
public:
    static constexpr float kFullVolume = 0.2f;
    static constexpr float kLowVolume = 0.05f;
    /// Volume change per second of real time.
    static constexpr float kEaseRate = 5.0f;

    float AudioTargetVolume = kFullVolume;
    /// The sound device and the music group's level; set by whoever makes the music.
    Ref<AudioManager> audioManager;

    ~GameMusic() override;

    void SetFullVolume() { AudioTargetVolume = kFullVolume; }
    void SetLowVolume() { AudioTargetVolume = kLowVolume; }
    void SetNoVolume() { AudioTargetVolume = 0.0f; }

    /// Eases over to the named track (nothing when it already plays or is on its way).
    void PlayTrack(const std::string& name);
    const std::string& Track() const { return track_; }
    /// The eased volume before the group's level.
    float Volume() const { return volume_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    AudioSystem* Device() const;
    float MusicLevel() const;

    std::string track_;
    std::string nextTrack_;
    float volume_ = 0.0f;
    bool started_ = false;
};

} // namespace qelmo
