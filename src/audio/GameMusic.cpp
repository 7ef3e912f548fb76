/*
 * Plays one music track through the manager's device. PlayTrack just notes a name in nextTrack_;
 * Update fades the current track out, swaps them at silence and fades the new one in. volume_ is
 * kept free of the group's level, which is multiplied in on the way to the device.
 */
#include "audio/GameMusic.hpp"

#include "audio/AudioManager.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/World.hpp"

#include <algorithm>

namespace qelmo {

AudioSystem* GameMusic::Device() const {
    const AudioManager* manager = audioManager.Get();
    return manager != nullptr ? manager->audio : nullptr;
}

float GameMusic::MusicLevel() const {
    const AudioManager* manager = audioManager.Get();
    return manager != nullptr ? manager->GetVolumeLevel(manager->bgmVolumeSetting.id) : 0.0f;
}

// Also here: a world torn down without hooks frees its components all the same.
GameMusic::~GameMusic() {
    // started_ makes this a no-op when OnDestroy has already run.
    OnDestroy();
}

void GameMusic::OnDestroy() {
    if (started_) {
        started_ = false;
        if (AudioSystem* audio = Device()) {
            audio->StopMusic();
        }
    }
}

void GameMusic::Start() {
    started_ = true;
    AudioTargetVolume = kFullVolume;
}

void GameMusic::PlayTrack(const std::string& name) {
    // A waiting track counts as the current one, so asking for it again changes nothing.
    if (name == (nextTrack_.empty() ? track_ : nextTrack_)) {
        return;
    }
    nextTrack_ = name;
}

void GameMusic::Update() {
    // While another track waits, this one eases out; once silent, the next one starts.
    const float target = nextTrack_.empty() ? AudioTargetVolume : 0.0f;
    // At 60 frames a second a step is about 0.083, so a fade from 0.2 to 0 takes three frames.
    const float step = kEaseRate * GetWorld().GetTime().UnscaledDeltaTime();
    volume_ =
        volume_ < target ? std::min(target, volume_ + step) : std::max(target, volume_ - step);
    AudioSystem* audio = Device();
    // With no track yet there is nothing to fade, so the first one starts at once.
    if (!nextTrack_.empty() && (volume_ <= 0.0f || track_.empty())) {
        track_ = std::move(nextTrack_);
        nextTrack_.clear();
        volume_ = 0.0f;
        if (audio != nullptr) {
            audio->PlayMusic(track_, 0.0f);
        }
    }
    if (audio != nullptr) {
        audio->SetMusicVolume(volume_ * MusicLevel());
    }
}

} // namespace qelmo
