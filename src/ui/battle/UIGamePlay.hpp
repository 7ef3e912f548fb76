// The battle bar: the wave counter ("Wave 2/3" once the first wave is in, empty before),
// the automatic-play and double-speed switches and the pause button. The switches start
// from the manager's stored values and write every change back (the manager keeps them in
// the preferences).
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace qelmo {

class GamePlayManager;
class UiButton;
class UiText;
class UiToggle;

class UIGamePlay : public Component {
public:
    Ref<UiToggle> toggleAutoPlay;
    Ref<UiToggle> toggleSpeedMultiply;
    Ref<UiText> textWave;
    Ref<UiButton> buttonPause;
    GamePlayManager* manager = nullptr;

protected:
    void Start() override;
    void Update() override;
};

} // namespace qelmo
