// The scene's zoom control: pressing the button on the same object flies the battle
// camera in on the acting unit, as a normal attack sometimes does by itself.
#pragma once

#include "engine/core/Component.hpp"

namespace qelmo {

class GamePlayManager;

class CameraActionButton : public Component {
public:
    /// The battle whose camera the button flies; set by whoever makes the button.
    GamePlayManager* manager = nullptr;

    /// Starts the zoom on the battle manager; nothing without one.
    void OnPress();

protected:
    void Awake() override;
};

} // namespace qelmo
