/*
 * Finds a component's setting id through the audio manager; without a manager, types except OTHER
 * get an empty string.
 */
#include "audio/AudioComponent.hpp"

#include "audio/AudioManager.hpp"

namespace qelmo {

std::string AudioComponent::SettingId() const {
    const AudioManager* manager = audioManager.Get();
    if (manager == nullptr) {
        return type == AudioComponentSettingType::OTHER ? otherSettingId : std::string();
    }
    return manager->SettingIdOf(type, otherSettingId);
}

} // namespace qelmo
