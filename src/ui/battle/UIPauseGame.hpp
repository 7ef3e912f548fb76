// The pause screen, opened by the battle bar's pause button: while it is up the fight
// stands still (the manager runs it at time scale 0) and the units fall silent. Continue
// closes it; restart plays the stage again; give up ends the run as a loss; settings (when
// the game offers them) opens the settings panel over it.
#pragma once

#include "battle/BattleScreens.hpp"
#include "engine/core/Ref.hpp"
#include "ui/UIBase.hpp"

#include <functional>

namespace qelmo {

class GamePlayManager;
class UIControls;
class UiButton;

class UIPauseGame : public UIBase, public IUIPauseGame {
public:
    Ref<UiButton> buttonContinue;
    Ref<UiButton> buttonRestart;
    Ref<UiButton> buttonGiveUp;
    GamePlayManager* manager = nullptr;

    void Show() override;
    bool IsVisible() const override { return UIBase::IsVisible(); }

    /// Builds the screen (hidden) under `parent`; with `openSettings` it also offers the
    /// settings ("pause.settings").
    static UIPauseGame& Create(GameObject& parent, const UIControls& controls,
                               const std::function<void()>& openSettings = {});

private:
    void Continue();
    void Restart();
    void GiveUp();
};

} // namespace qelmo
