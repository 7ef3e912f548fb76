// The lose screen: the fight's summary, one line of advice on what the player can do to get
// stronger (LossAdvice), and three ways on: revive our side for gems (the
// fight goes on where it stopped), play the stage again, or give up (back to the management
// scene). It waits for the player's choice: it never gives up by itself, so a revive paid
// for cannot be thrown away by a give-up running behind it. A revive or give-up that fails
// shows the error, then this screen again.
#pragma once

#include "battle/BattleScreens.hpp"
#include "engine/core/Ref.hpp"
#include "ui/UIBase.hpp"

#include <functional>

namespace qelmo {

class GameDatabase;
class GamePlayManager;
class UIBattleSummary;
class UIControls;
class UiButton;
class UiText;

class UILose : public UIBase, public IUILose {
public:
    Ref<UiButton> buttonRevive;
    Ref<UiButton> buttonRestart;
    Ref<UiButton> buttonGiveUp;
    Ref<GameObject> loadingUI;
    /// "lose.advice": the advice, worked out each time the screen shows.
    Ref<UiText> textAdvice;
    /// Where the advice reads the boxes on offer; none: no advice.
    const GameDatabase* database = nullptr;
    UIBattleSummary* uiSummary = nullptr;
    GamePlayManager* manager = nullptr;
    std::function<void()> lowerMusic;

    void Show() override;

    /// Builds the screen (hidden) under `parent`; `revivePrice` gems is shown on the button.
    static UILose& Create(GameObject& parent, const UIControls& controls, int revivePrice);

private:
    void Revive();
    void Restart();
    void GiveUp();
};

} // namespace qelmo
