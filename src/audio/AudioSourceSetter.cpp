/*
 * Chooses a sound name, reads the group's level from the manager and starts the sound on the
 * manager's device. In PlayClipAtAudioSource mode channel_ holds the playback, so that Update can
 * adjust its volume and StopChannel can end it; -1 means none is held.
 */
#include "audio/AudioSourceSetter.hpp"

#include "audio/AudioManager.hpp"
#include "engine/audio/AudioSystem.hpp"

namespace qelmo {

void AudioSourceSetter::Start() {
    StopChannel();
    if (playAtStartup) {
        Play();
    }
}

void AudioSourceSetter::Play() {
    // Cleared before the checks, so each early return leaves LastPlayed empty.
    lastPlayed_.clear();
    AudioManager* manager = audioManager.Get();
    if (manager == nullptr || manager->audio == nullptr) {
        return;
    }
    std::string chosen = clip;
    if (!randomClips.empty()) {
        const int count = static_cast<int>(randomClips.size());
        // The draw excludes its upper bound, n - 1: the last of several names never plays.
        const int index = count > 1 ? manager->Random().Range(0, count - 1) : 0;
        chosen = randomClips[static_cast<std::size_t>(index)];
    }
    if (chosen.empty()) {
        return;
    }
    const float volume = manager->GetVolumeLevel(SettingId());
    if (playMode == PlayMode::PlayClipAtAudioSource) {
        // The earlier sound must stop first: once channel_ is overwritten, nothing here could
        // reach it.
        StopChannel();
        channel_ = manager->audio->PlaySound(chosen, volume);
    } else {
        // The channel is dropped on purpose, so neither Update nor OnDisable touches this sound.
        manager->audio->PlaySound(chosen, volume);
    }
    lastPlayed_ = chosen;
}

void AudioSourceSetter::Update() {
    AudioManager* manager = audioManager.Get();
    if (playMode == PlayMode::PlayClipAtAudioSource && channel_ >= 0 && manager != nullptr &&
        manager->audio != nullptr) {
        manager->audio->SetChannelVolume(channel_, manager->GetVolumeLevel(SettingId()));
    }
}

void AudioSourceSetter::OnDisable() {
    StopChannel();
}

void AudioSourceSetter::StopChannel() {
    AudioManager* manager = audioManager.Get();
    if (channel_ >= 0 && manager != nullptr && manager->audio != nullptr) {
        manager->audio->StopChannel(channel_);
    }
    // Forgotten even without a device, so a second call does nothing.
    channel_ = -1;
}

} // namespace qelmo
