// One sound group's settings, kept in the device's preferences: on/off under
// "SETTING_VOLUME_ON_<id>" (absent reads as on) and the level under
// "SETTING_VOLUME_LEVEL_<id>" (absent reads as 1). The level reads 0 while the group is off,
// and the stored level is kept for when it is switched on again. Every write is saved at
// once; nothing is cached, so every read sees the store.
#pragma once

#include <cstdint>
#include <string>

namespace qelmo {

class PreferencesStore;

/// The groups a sound names; `OTHER` names its group by id.
enum class AudioComponentSettingType : std::int32_t {
    MASTER = 0,
    BGM = 1,
    SFX = 2,
    AMBIENT = 3,
    OTHER = 4
};

struct AudioSetting {
    static constexpr const char* KeyVolumeOnPrefix = "SETTING_VOLUME_ON_";
    static constexpr const char* KeyVolumeLevelPrefix = "SETTING_VOLUME_LEVEL_";

    std::string id;
    /// Where the values live; not owned. Without one every read gives the default.
    PreferencesStore* preferences = nullptr;

    bool IsOn() const;
    void SetIsOn(bool isOn);
    float Level() const;
    /// The level kept for the group, also while it is off (what switching on brings back).
    float StoredLevel() const;
    void SetLevel(float level);
};

} // namespace qelmo
