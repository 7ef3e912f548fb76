// The layer the units' bars live in: every frame, each unit of the fight that has no bar
// yet gets one (the unit owns it from then on, shows it while alive and destroys it with
// itself), so units of every wave, and a helper, are covered without the formations knowing
// about screens.
#pragma once

#include "engine/core/Component.hpp"

namespace qelmo {

class GamePlayManager;
struct UITheme;

class UICharacterStatsLayer : public Component {
public:
    GamePlayManager* manager = nullptr;
    const UITheme* theme = nullptr;

protected:
    void Update() override;
};

} // namespace qelmo
