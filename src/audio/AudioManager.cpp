/*
 * Keeps one setting per sound group in a map by id, and answers each switch, level and play
 * request through that map. Awake fills it with copies of the public setting fields, so a field
 * changed afterwards does not reach the map by itself. An id the map lacks is ignored on writes
 * and reads as off and 0.
 */
#include "audio/AudioManager.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"

namespace qelmo {

void AudioManager::Awake() {
    GetGameObject().SetSurvivesSceneChange(true);
    // The last registration wins: an entry of otherVolumeSettings with the id "BGM" replaces the
    // fixed group's entry.
    VolumeSettings.clear();
    for (const AudioSetting& setting :
         {masterVolumeSetting, bgmVolumeSetting, sfxVolumeSetting, ambientVolumeSetting}) {
        Register(setting);
    }
    for (const AudioSetting& setting : otherVolumeSettings) {
        Register(setting);
    }
}

void AudioManager::Register(AudioSetting setting) {
    // Each copy takes the store as it is now, so `preferences` has to be set before Awake.
    setting.preferences = preferences;
    VolumeSettings[setting.id] = std::move(setting);
}

const AudioSetting* AudioManager::Find(std::string_view id) const {
    const auto found = VolumeSettings.find(id);
    // The pointer goes into the map and holds until Awake clears it.
    return found != VolumeSettings.end() ? &found->second : nullptr;
}

void AudioManager::SetVolumeIsOn(std::string_view id, bool isOn) {
    if (auto found = VolumeSettings.find(id); found != VolumeSettings.end()) {
        found->second.SetIsOn(isOn);
    }
}

bool AudioManager::GetVolumeIsOn(std::string_view id) const {
    const auto found = VolumeSettings.find(id);
    return found != VolumeSettings.end() && found->second.IsOn();
}

void AudioManager::SetVolumeLevel(std::string_view id, float level) {
    if (auto found = VolumeSettings.find(id); found != VolumeSettings.end()) {
        found->second.SetLevel(level);
    }
}

float AudioManager::GetVolumeLevel(std::string_view id) const {
    const auto found = VolumeSettings.find(id);
    if (headless || found == VolumeSettings.end()) {
        return 0.0f;
    }
    return found->second.Level();
}

// For OTHER the result refers to the caller's own string, which must outlive it.
const std::string& AudioManager::SettingIdOf(AudioComponentSettingType type,
                                             const std::string& otherSettingId) const {
    switch (type) {
    case AudioComponentSettingType::MASTER:
        return masterVolumeSetting.id;
    case AudioComponentSettingType::BGM:
        return bgmVolumeSetting.id;
    case AudioComponentSettingType::SFX:
        return sfxVolumeSetting.id;
    case AudioComponentSettingType::AMBIENT:
        return ambientVolumeSetting.id;
    case AudioComponentSettingType::OTHER:
        break;
    }
    return otherSettingId;
}

// The level is read once, here; a group that is off still reaches the device, at volume 0.
int AudioManager::PlaySound(std::string_view name, std::string_view settingId) {
    return audio != nullptr ? audio->PlaySound(name, GetVolumeLevel(settingId)) : -1;
}

} // namespace qelmo
