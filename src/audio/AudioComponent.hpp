// The base of everything that makes sound or switches a sound group: it names its group,
// either one of the four fixed groups or, for OTHER, a group by id.
#pragma once

#include "audio/AudioSetting.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>

namespace qelmo {

class AudioManager;

class AudioComponent : public Component {
public:
    AudioComponentSettingType type = AudioComponentSettingType::SFX;
    std::string otherSettingId;
    /// The game's sound groups, set by whoever adds the component; without one it is silent
    /// and its groups read off.
    Ref<AudioManager> audioManager;

    /// The group's id; empty while there is no audio manager.
    std::string SettingId() const;
};

} // namespace qelmo
