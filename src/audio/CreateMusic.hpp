// Put into a scene to say what it hears: with `CanCreate` it makes sure the one music object
// ("Music", kept across scene changes) exists and eases it over to the scene's track;
// without, it removes the music, for scenes that must be silent.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>

namespace qelmo {

class AudioManager;

class CreateMusic : public Component {
public:
    static constexpr const char* kMusicObjectName = "Music";

    bool CanCreate = true;
    /// The scene's track (a sound name).
    std::string track;
    /// Handed to the music object when this makes it.
    Ref<AudioManager> audioManager;

protected:
    void Start() override;
};

} // namespace qelmo
