// Put into a scene to say what it hears: with `CanCreate` it makes sure the one music object
// ("Music", kept across scene changes) exists and eases it over to the scene's track;
// without, it removes the music, for scenes that must be silent.
#pragma once

#include "engine/core/Component.hpp"

#include <string>

namespace qelmo {

class CreateMusic : public Component {
public:
    static constexpr const char* kMusicObjectName = "Music";

    bool CanCreate = true;
    /// The scene's track (a sound name).
    std::string track;

protected:
    void Start() override;
};

} // namespace qelmo
