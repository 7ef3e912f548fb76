// The app's audio settings holder: one setting per sound group (master, music, effects,
// ambient and any others), found by id, and the sound device the game plays through. The
// groups are independent: master is a group of its own and scales nothing else. The program
// makes one for the whole run and hands it to whatever plays or switches sound.
#pragma once

#include "audio/AudioSetting.hpp"
#include "engine/core/Component.hpp"
#include "platform/RandomSource.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qelmo {

class AudioSystem;

class AudioManager : public Component {
public:
    AudioSetting masterVolumeSetting{"MASTER"};
    AudioSetting bgmVolumeSetting{"BGM"};
    AudioSetting sfxVolumeSetting{"SFX"};
    AudioSetting ambientVolumeSetting{"AMBIENT"};
    std::vector<AudioSetting> otherVolumeSettings;
    std::map<std::string, AudioSetting, std::less<>> VolumeSettings;

    // Set by whoever makes the manager; not owned.
    PreferencesStore* preferences = nullptr;
    AudioSystem* audio = nullptr;
    /// Without a graphics device every level reads 0.
    bool headless = false;

    /// The registered setting with that id, or none.
    const AudioSetting* Find(std::string_view id) const;
    void SetVolumeIsOn(std::string_view id, bool isOn);
    /// False for an unknown id.
    bool GetVolumeIsOn(std::string_view id) const;
    void SetVolumeLevel(std::string_view id, float level);
    /// 0 for an unknown id, while the group is off, and always when headless.
    float GetVolumeLevel(std::string_view id) const;
    /// The id of the matching setting for the four fixed groups; `otherSettingId` for OTHER.
    const std::string& SettingIdOf(AudioComponentSettingType type,
                                   const std::string& otherSettingId) const;

    /// Plays a sound by name once at its group's level; -1 when it did not play.
    int PlaySound(std::string_view name, std::string_view settingId);
    /// Draws for the random clip choice of sound players.
    RandomSource& Random() { return random_; }

protected:
    void Awake() override;

private:
    void Register(AudioSetting setting);

    RandomSource random_;
};

} // namespace qelmo
