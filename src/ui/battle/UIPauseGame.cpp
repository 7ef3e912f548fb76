/*
 * Builds the pause window as one centred column of buttons and turns its buttons into pause events
 * and manager calls. Show raises the pause event before the window appears, and Continue raises
 * the opposite event before hiding it. Restart and give-up hide the window and leave the rest to
 * the manager.
 */
#include "ui/battle/UIPauseGame.hpp"

#include "battle/scene/GamePlayManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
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
    // An empty function means no settings button, and the window is sized for three buttons
    // instead of four.
    const int buttons = openSettings ? 4 : 3;
    // Every button has one gap above it, so the height is count times button plus gap: three
    // buttons of 50 with gaps of 10 need 180. The last button ends at the bottom of that space.
    BattleWindow frame = BattleWindow::Create(controls, parent, "pause", ScreenText::PAUSED,
                                              buttons * button.y + buttons * gap);
    auto& screen = frame.layer->AddComponent<UIPauseGame>();
    screen.hideAtStartup = true;
    GameObject& window = *frame.window;
    const float x = theme.padding + (frame.innerWidth - button.x) / 2;
    float y = frame.top + gap;
    screen.buttonContinue = &controls.TextButton(
        window, "pause.resume", UIControls::TopLeft({x, y}, button), ScreenText::CONTINUE);
    y += button.y + gap;
    screen.buttonRestart =
        &controls.TextButton(window, "pause.restart", UIControls::TopLeft({x, y}, button),
                             ScreenText::RETRY, UIControls::ButtonStyle::Secondary);
    y += button.y + gap;
    screen.buttonGiveUp =
        &controls.TextButton(window, "pause.giveup", UIControls::TopLeft({x, y}, button),
                             ScreenText::GIVE_UP, UIControls::ButtonStyle::Danger);
    if (openSettings) {
        // The step is taken only here, so without settings the column ends at give-up.
        y += button.y + gap;
        controls
            .TextButton(window, "pause.settings", UIControls::TopLeft({x, y}, button),
                        ScreenText::SETTINGS, UIControls::ButtonStyle::Secondary)
            .OnClick()
            .AddListener(openSettings);
    }
    screen.buttonContinue->OnClick().AddListener([self = &screen] { self->Continue(); });
    screen.buttonRestart->OnClick().AddListener([self = &screen] { self->Restart(); });
    screen.buttonGiveUp->OnClick().AddListener([self = &screen] { self->GiveUp(); });
    return screen;
}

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

void UIPauseGame::GiveUp() {
    Hide();
    if (manager) {
        // Coming back through Show raises the pause event again as well as showing the window.
        manager->Giveup([this] { Show(); });
    }
}

} // namespace qelmo
