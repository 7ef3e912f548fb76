/*
 * Reads and writes one group's switch and level straight through the preferences store, under keys
 * made of a prefix and the id. Without a store the setters do nothing.
 */
#include "audio/AudioSetting.hpp"

#include "platform/PreferencesStore.hpp"

#include <algorithm>

namespace qelmo {

bool AudioSetting::IsOn() const {
    return preferences == nullptr || preferences->GetInt(KeyVolumeOnPrefix + id, 1) != 0;
}

void AudioSetting::SetIsOn(bool isOn) {
    if (preferences != nullptr) {
        preferences->SetInt(KeyVolumeOnPrefix + id, isOn ? 1 : 0);
        preferences->Save();
    }
}

float AudioSetting::Level() const {
    return IsOn() ? StoredLevel() : 0.0f;
}

float AudioSetting::StoredLevel() const {
    return preferences != nullptr ? preferences->GetFloat(KeyVolumeLevelPrefix + id, 1.0f) : 1.0f;
}

// Clamps on the way in, so 1.5 is kept as 1; reads don't clamp.
void AudioSetting::SetLevel(float level) {
    if (preferences != nullptr) {
        preferences->SetFloat(KeyVolumeLevelPrefix + id, std::clamp(level, 0.0f, 1.0f));
        preferences->Save();
    }
}

} // namespace qelmo
