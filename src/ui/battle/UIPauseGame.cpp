/*
 * Builds the pause screen and turns its buttons into calls on the manager. Show raises the game's
 * pause event and Continue the matching unpause event, while Restart and GiveUp only hide the
 * screen and leave the rest to the manager. The manager may be set after Create, since the
 * handlers read it when a button is pressed.
 */
#include "ui/battle/UIPauseGame.hpp"

#include "battle/scene/GamePlayManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "progress/GameModel.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/battle/BattleWindow.hpp"

namespace qelmo {

UIPauseGame& UIPauseGame::Create(GameObject& parent, const UIControls& controls,
                                 const std::function<void()>& openSettings) {
    const UITheme& theme = controls.Theme();
    const glm::vec2 button = theme.buttonSize;
    const float gap = theme.spacing * 2;
    // The settings button exists only if there is something to open, and the window grows with it.
    const int buttons = openSettings ? 4 : 3;
    // One gap more than there are buttons, to leave room above and below too: with buttons 50 high
    // and a gap of 20, three need 150 + 80 = 230 and four 200 + 100 = 300.
    const float height = buttons * button.y + (buttons + 1) * gap;
    BattleWindow frame =
        BattleWindow::Create(controls, parent, "pause", ScreenText::PAUSED, height, height);
    auto& screen = frame.layer->AddComponent<UIPauseGame>();
    screen.hideAtStartup = true;
    UiBoxLayout& column =
        controls.Column(*frame.window, "pause.buttons", UIControls::Across(height));
    column.SetSpacing(gap);
    column.SetMainAlign(UiBoxLayout::Align::Center);
    column.SetCrossAlign(UiBoxLayout::Align::Center);
    GameObject& list = column.GetGameObject();
    screen.buttonContinue =
        &controls.TextButton(list, "pause.resume", UIControls::Sized(button), ScreenText::CONTINUE);
    screen.buttonRestart =
        &controls.TextButton(list, "pause.restart", UIControls::Sized(button), ScreenText::RETRY,
                             UIControls::ButtonStyle::Secondary);
    screen.buttonGiveUp =
        &controls.TextButton(list, "pause.giveup", UIControls::Sized(button), ScreenText::GIVE_UP,
                             UIControls::ButtonStyle::Danger);
    // The listener is the caller's function alone, so this screen stays up, and the fight paused,
    // beneath the settings.
    if (openSettings) {
        controls
            .TextButton(list, "pause.settings", UIControls::Sized(button), ScreenText::SETTINGS,
                        UIControls::ButtonStyle::Secondary)
            .OnClick()
            .AddListener(openSettings);
    }
    screen.buttonContinue->OnClick().AddListener([self = &screen] { self->Continue(); });
    screen.buttonRestart->OnClick().AddListener([self = &screen] { self->Restart(); });
    screen.buttonGiveUp->OnClick().AddListener([self = &screen] { self->GiveUp(); });
    return screen;
}

// Also the way back from a give-up that failed, in which case the pause event is raised again.
void UIPauseGame::Show() {
    GameModel::OnPauseInvoke();
    UIBase::Show();
}

void UIPauseGame::Continue() {
    GameModel::OnUnPauseInvoke();
    Hide();
}

void UIPauseGame::Restart() {
    Hide();
    if (manager) {
        manager->Restart();
    }
}

// Hidden before the call, so that a callback that comes at once can show the screen again without
// this Hide closing it.
void UIPauseGame::GiveUp() {
    Hide();
    if (manager) {
        manager->Giveup([this] { Show(); });
    }
}

} // namespace qelmo
