/*
 * Builds the lose screen and passes the player's choice to the manager. Show refreshes the summary
 * and the advice each time, as the screen can come up more than once in a fight. Each of the three
 * choices turns the loading line on and hides the screen before it calls the manager; revive and
 * give-up also pass Show as the way back.
 */
#include "ui/battle/UILose.hpp"

#include "battle/scene/GamePlayManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "player/LossAdvice.hpp"
#include "progress/GameModel.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIIcon.hpp"
#include "ui/battle/BattleWindow.hpp"
#include "ui/battle/UIBattleSummary.hpp"

namespace qelmo {

UILose& UILose::Create(GameObject& parent, const UIControls& controls, int revivePrice) {
    const UITheme& theme = controls.Theme();
    const float line = theme.bodySize * 1.5f;
    const glm::vec2 button = theme.buttonSize;
    // The hint, the advice, the table, the loading line and the buttons; upright, the advice
    // and the buttons take two lines each.
    const float fixed = 2 * line + UIBattleSummary::Height(theme) + 4 * theme.spacing;
    // With a line of 30, buttons 50 high and a spacing of 10, the wide window adds 30 + 50 = 80 to
    // the fixed part and the upright one 60 + 110 = 170.
    const float twoLines = 2 * button.y + theme.spacing;
    BattleWindow frame = BattleWindow::Create(controls, parent, "lose", ScreenText::DEFEAT,
                                              fixed + line + button.y, fixed + 2 * line + twoLines);
    auto& screen = frame.layer->AddComponent<UILose>();
    screen.hideAtStartup = true;
    GameObject& window = *frame.window;
    UiText& hint =
        controls.TextLabel(window, "lose.hint", UIControls::Across(line), ScreenText::TEAM_FALLEN,
                           theme.bodySize, UiTextAlignment::Center);
    hint.SetColor(theme.textMuted);
    UiText& advice = controls.Label(window, "lose.advice", UIControls::Across(line), "",
                                    theme.bodySize, UiTextAlignment::Center);
    // The first layout is for a wide screen, the second for an upright one, where the advice may
    // wrap onto a second line. It has to agree with the heights given to the window above.
    advice.GetGameObject().AddComponent<UiPortraitLayout>(UIControls::Across(line),
                                                          UIControls::Across(2 * line));
    advice.SetColor(theme.pointer);
    screen.textAdvice = Ref<UiText>(&advice);
    screen.uiSummary = &UIBattleSummary::Create(window, "lose.summary", theme);

    GameObject& loadingLine =
        controls.Group(window, "lose.loading.line", UIControls::Across(line)).GetGameObject();
    UiText& loading =
        controls.TextLabel(loadingLine, "lose.loading", RectLayout::Stretch(), ScreenText::LOADING,
                           theme.smallSize, UiTextAlignment::Center);
    loading.SetColor(theme.textMuted);
    screen.loadingUI = loading.GetGameObject();
    GameObject& buttons = controls.ButtonRow(window, "lose.buttons").GetGameObject();
    screen.buttonRevive = &controls.Button(buttons, "lose.revive", UIControls::Sized(button), "");
    // The button is made with an empty label because its text carries the price: for 5 gems the
    // format receives the gem glyph, a space and "5". The price is fixed when the screen is built.
    UIControls::KeepTranslated(
        *screen.buttonRevive->GetGameObject().GetComponentInChildren<UiText>(true),
        ScreenText::FORMAT_REVIVE, {},
        {std::string(UIIcon::Gem) + " " + LanguageManager::FormatNumber(revivePrice)});
    screen.buttonRestart =
        &controls.TextButton(buttons, "lose.restart", UIControls::Sized(button), ScreenText::RETRY,
                             UIControls::ButtonStyle::Secondary);
    screen.buttonGiveUp =
        &controls.TextButton(buttons, "lose.giveup", UIControls::Sized(button), ScreenText::GIVE_UP,
                             UIControls::ButtonStyle::Danger);
    screen.buttonRevive->OnClick().AddListener([self = &screen] { self->Revive(); });
    screen.buttonRestart->OnClick().AddListener([self = &screen] { self->Restart(); });
    screen.buttonGiveUp->OnClick().AddListener([self = &screen] { self->GiveUp(); });
    screen.loadingUI->SetActive(false);
    return screen;
}

void UILose::Show() {
    if (lowerMusic) {
        lowerMusic();
    }
    // A choice that failed comes back here with the loading line still on from its handler.
    loadingUI->SetActive(false);
    uiSummary->Refresh();
    // Without a database the advice keeps the text it had, which is empty at first.
    if (UiText* advice = textAdvice.Get(); advice && database) {
        advice->SetText(LanguageManager::TextOrEnglish(AdviceTextKey(AdviceAfterALoss(*database))));
    }
    // The first screen after the fight points the player at getting stronger.
    GameModel::SetLostFightHint(true);
    UIBase::Show();
}

// Hides first and calls the manager last: should the manager call back at once, Show would
// otherwise be undone by the Hide after it. Without a manager the screen just closes.
void UILose::Revive() {
    loadingUI->SetActive(true);
    Hide();
    if (manager) {
        manager->Revive([this] { Show(); });
    }
}

// Unlike the other two choices, this one passes no callback, so nothing here brings the screen
// back.
void UILose::Restart() {
    loadingUI->SetActive(true);
    Hide();
    if (manager) {
        manager->Restart();
    }
}

// Same order as in Revive, for the same reason; the callback holds a plain `this`, so the screen
// has to outlive the manager's answer.
void UILose::GiveUp() {
    loadingUI->SetActive(true);
    Hide();
    if (manager) {
        manager->Giveup([this] { Show(); });
    }
}

} // namespace qelmo
