#include "ui/battle/UILose.hpp"

#include "battle/scene/GamePlayManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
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
    const float contentHeight = 2 * line + theme.spacing + UIBattleSummary::Height(theme) +
                                theme.spacing + line + theme.buttonSize.y;
    BattleWindow frame =
        BattleWindow::Create(controls, parent, "lose", ScreenText::DEFEAT, contentHeight);
    auto& screen = frame.layer->AddComponent<UILose>();
    screen.hideAtStartup = true;
    GameObject& window = *frame.window;
    const float x = theme.padding;
    const float width = frame.innerWidth;
    float y = frame.top;
    UiText& hint =
        controls.TextLabel(window, "lose.hint", UIControls::TopLeft({x, y}, {width, line}),
                           ScreenText::TEAM_FALLEN, theme.bodySize, UiTextAlignment::Center);
    hint.SetColor(theme.textMuted);
    y += line;
    UiText& advice =
        controls.Label(window, "lose.advice", UIControls::TopLeft({x, y}, {width, line}), "",
                       theme.bodySize, UiTextAlignment::Center);
    advice.SetColor(theme.pointer);
    screen.textAdvice = Ref<UiText>(&advice);
    y += line + theme.spacing;
    screen.uiSummary = &UIBattleSummary::Create(window, "lose.summary", theme, {x, y}, width);

    const glm::vec2 button = theme.buttonSize;
    const float buttonY = frame.bottom - button.y;
    const float gap = (width - 3 * button.x) / 2;
    screen.buttonRevive =
        &controls.Button(window, "lose.revive", UIControls::TopLeft({x, buttonY}, button), "");
    UIControls::KeepTranslated(
        *screen.buttonRevive->GetGameObject().GetComponentInChildren<UiText>(true),
        ScreenText::FORMAT_REVIVE, {},
        {std::string(UIIcon::Gem) + " " + LanguageManager::FormatNumber(revivePrice)});
    screen.buttonRestart = &controls.TextButton(
        window, "lose.restart", UIControls::TopLeft({x + button.x + gap, buttonY}, button),
        ScreenText::RETRY, UIControls::ButtonStyle::Secondary);
    screen.buttonGiveUp = &controls.TextButton(
        window, "lose.giveup", UIControls::TopLeft({x + 2 * (button.x + gap), buttonY}, button),
        ScreenText::GIVE_UP, UIControls::ButtonStyle::Danger);
    UiText& loading = controls.TextLabel(
        window, "lose.loading", UIControls::TopLeft({x, buttonY - line}, {width, line}),
        ScreenText::LOADING, theme.smallSize, UiTextAlignment::Center);
    loading.SetColor(theme.textMuted);
    screen.loadingUI = loading.GetGameObject();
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
    loadingUI->SetActive(false);
    uiSummary->Refresh();
    if (UiText* advice = textAdvice.Get(); advice && database) {
        advice->SetText(LanguageManager::TextOrEnglish(AdviceTextKey(AdviceAfterALoss(*database))));
    }
    // The first screen after the fight points the player at getting stronger.
    GameModel::SetLostFightHint(true);
    UIBase::Show();
}

void UILose::Revive() {
    loadingUI->SetActive(true);
    Hide();
    if (manager) {
        manager->Revive([this] { Show(); });
    }
}

void UILose::Restart() {
    loadingUI->SetActive(true);
    Hide();
    if (manager) {
        manager->Restart();
    }
}

void UILose::GiveUp() {
    loadingUI->SetActive(true);
    Hide();
    if (manager) {
        manager->Giveup([this] { Show(); });
    }
}

} // namespace qelmo
