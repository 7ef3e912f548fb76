// The scene's zoom control: pressing the button on the same object flies the battle
// camera in on the acting unit, as a normal attack sometimes does by itself.
#pragma once

#include "engine/core/Component.hpp"

namespace qelmo {

class CameraActionButton : public Component {
public:
    /// Starts the zoom on the battle manager; nothing when no battle is loaded.
    void OnPress();

protected:
    void Awake() override;
};

} // namespace qelmo
