// Plays one of its sounds (by name) at its group's current level: once and left alone
// (PlayClipAtPoint), or on a channel of its own whose volume follows the group every frame,
// so switching the group off silences it at once (PlayClipAtAudioSource). The sound is
// drawn from the first n - 1 of n names (with one name, that one), as the game always has.
#pragma once

#include "audio/AudioComponent.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace qelmo {

class AudioSourceSetter : public AudioComponent {
public:
    enum class PlayMode : std::int32_t { PlayClipAtAudioSource = 0, PlayClipAtPoint = 1 };

    PlayMode playMode = PlayMode::PlayClipAtAudioSource;
    bool playAtStartup = true;
    std::vector<std::string> randomClips;
    /// The source's own sound, used when `randomClips` is empty.
    std::string clip;

    void Play();
    /// The sound the last Play chose ("" when none played).
    const std::string& LastPlayed() const { return lastPlayed_; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void StopChannel();

    int channel_ = -1;
    std::string lastPlayed_;
};

} // namespace qelmo
