#include "ui/battle/UIWin.hpp"

#include "battle/scene/GamePlayManager.hpp"
#include "definitions/BaseItem.hpp"
#include "definitions/Stage.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"
#include "platform/PreferencesStore.hpp"
#include "progress/GameModel.hpp"
#include "service/Consts.hpp"
#include "shell/GameInstance.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIPlayer.hpp"
#include "ui/battle/BattleWindow.hpp"
#include "ui/battle/UIBattleSummary.hpp"

namespace qelmo {

namespace {

// The dropped items as cards, three to a row; more rows scroll.
GameObject& BuildDrops(const UIControls& controls, GameObject& window, glm::vec2 position,
                       float width, UIWin& screen) {
    const UITheme& theme = controls.Theme();
    constexpr int kColumns = 3;
    const float cardsWidth = kColumns * theme.itemCardSize.x + (kColumns - 1) * theme.spacing;
    RectTransform& viewport =
        controls.Group(window, "win.drops",
                       UIControls::TopLeft({position.x + (width - cardsWidth) / 2, position.y},
                                           {cardsWidth, theme.itemCardSize.y}));
    RectTransform& content = controls.Group(viewport.GetGameObject(), "win.drops.cards",
                                            UIControls::TopLeft({0, 0}, {cardsWidth, 0}));
    auto& grid = content.GetGameObject().AddComponent<UiGridLayout>(
        theme.itemCardSize, UiGridLayout::Constraint::FixedColumnCount, kColumns);
    grid.SetSpacing({theme.spacing, theme.spacing});
    viewport.GetGameObject().AddComponent<UiScrollView>(&content);
    auto& list = viewport.GetGameObject().AddComponent<UIItemList>();
    list.entryTemplate = UIItem::Template(theme);
    list.container = Ref<GameObject>(&content.GetGameObject());
    list.namePrefix = "win.item";
    screen.uiRewardItems = &list;
    return viewport.GetGameObject();
}

} // namespace

UIWin& UIWin::Create(GameObject& parent, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    const float starSize = theme.iconSize * 1.8f;
    const float line = theme.bodySize * 1.5f;
    const float contentHeight = starSize + 2 * line + theme.itemCardSize.y + 3 * theme.spacing +
                                UIBattleSummary::Height(theme) + theme.spacing + line +
                                theme.buttonSize.y;
    BattleWindow frame =
        BattleWindow::Create(controls, parent, "win", ScreenText::VICTORY, contentHeight);
    auto& screen = frame.layer->AddComponent<UIWin>();
    screen.hideAtStartup = true;
    screen.theme = &theme;
    GameObject& window = *frame.window;
    const float x = theme.padding;
    const float width = frame.innerWidth;
    float y = frame.top;

    GameObject& starRow = controls
                              .Group(window, "win.stars",
                                     UIControls::TopLeft({x + (width - 3 * starSize) / 2, y},
                                                         {3 * starSize, starSize}))
                              .GetGameObject();
    for (int i = 0; i < 3; ++i) {
        screen.stars[static_cast<std::size_t>(i)] = &controls.Icon(
            starRow, "win.star." + std::to_string(i),
            UIControls::TopLeft({starSize * static_cast<float>(i), 0}, {starSize, starSize}),
            UIIcon::StarEmpty, theme.starOff, starSize * 0.9f);
    }
    // The player's card, with the level bar after the win's experience, beside the stars.
    screen.uiPlayer = &UIPlayer::Create(
        window, "win.player",
        UIControls::TopLeft({x, y + (starSize + line - theme.playerCardSize.y) / 2},
                            theme.playerCardSize),
        controls);
    y += starSize;
    screen.textRating =
        &controls.Label(window, "win.rating", UIControls::TopLeft({x, y}, {width, line}), "",
                        theme.smallSize, UiTextAlignment::Center);
    screen.textRating->SetColor(theme.textMuted);
    y += line + theme.spacing;

    const float third = width / 3;
    screen.textRewardPlayerExp =
        &controls.Label(window, "win.exp", UIControls::TopLeft({x, y}, {third, line}), "",
                        theme.bodySize, UiTextAlignment::Center);
    screen.textRewardCharacterExp = &controls.Label(
        window, "win.characterexp", UIControls::TopLeft({x + third, y}, {third, line}), "",
        theme.bodySize, UiTextAlignment::Center);
    screen.textRewardSoftCurrency =
        &controls.Label(window, "win.gold", UIControls::TopLeft({x + 2 * third, y}, {third, line}),
                        "", theme.bodySize, UiTextAlignment::Center);
    screen.textRewardSoftCurrency->SetColor(theme.gold);
    y += line + theme.spacing;
    UiText& noDrops = controls.TextLabel(
        window, "win.nodrops", UIControls::TopLeft({x, y}, {width, theme.itemCardSize.y}),
        ScreenText::NO_DROPS, theme.bodySize, UiTextAlignment::Center);
    noDrops.SetVerticalAlignment(UiVerticalAlignment::Middle);
    noDrops.SetColor(theme.textMuted);
    screen.noRewardsUI = noDrops.GetGameObject();
    screen.rewardsFullUI = BuildDrops(controls, window, {x, y}, width, screen);
    y += theme.itemCardSize.y + theme.spacing;

    screen.uiSummary = &UIBattleSummary::Create(window, "win.summary", theme, {x, y}, width);

    const glm::vec2 button = theme.buttonSize;
    const float buttonY = frame.bottom - button.y;
    const float gap = (width - 3 * button.x) / 2;
    screen.buttonRestart =
        &controls.TextButton(window, "win.restart", UIControls::TopLeft({x, buttonY}, button),
                             ScreenText::RETRY, UIControls::ButtonStyle::Secondary);
    screen.buttonGoToManageScene = &controls.TextButton(
        window, "win.continue", UIControls::TopLeft({x + button.x + gap, buttonY}, button),
        ScreenText::CONTINUE);
    screen.buttonGoToNextStage = &controls.TextButton(
        window, "win.next", UIControls::TopLeft({x + 2 * (button.x + gap), buttonY}, button),
        ScreenText::NEXT_STAGE);
    UiText& loading = controls.TextLabel(
        window, "win.loading", UIControls::TopLeft({x, buttonY - line}, {width, line}),
        ScreenText::LOADING, theme.smallSize, UiTextAlignment::Center);
    loading.SetColor(theme.textMuted);
    screen.loadingUI = loading.GetGameObject();
    // Attached once, here, so however often the screen shows each press acts once.
    screen.buttonRestart->OnClick().AddListener([self = &screen] { self->Restart(); });
    screen.buttonGoToManageScene->OnClick().AddListener(
        [self = &screen] { self->GoToManageScene(); });
    screen.buttonGoToNextStage->OnClick().AddListener([self = &screen] { self->GoToNextStage(); });
    screen.loadingUI->SetActive(false);
    screen.Clear();
    return screen;
}

void UIWin::SetData(const FinishStageResult& result) {
    data = result;
    UpdateData();
}

void UIWin::Clear() {
    textRewardPlayerExp->SetText("0");
    textRewardCharacterExp->SetText("0");
    textRewardSoftCurrency->SetText(std::string(UIIcon::Gold) + " 0");
    uiRewardItems->ClearListItems();
    uiPlayer->SetData(nullptr);
    ShowRating(0);
}

void UIWin::UpdateData() {
    Clear();
    if (!data) {
        return;
    }
    textRewardPlayerExp->SetText(LanguageManager::Format(
        ScreenText::FORMAT_PLAYER_EXP, {LanguageManager::FormatNumber(data->rewardPlayerExp)}));
    textRewardCharacterExp->SetText(LanguageManager::Format(
        ScreenText::FORMAT_TEAM_EXP, {LanguageManager::FormatNumber(data->rewardCharacterExp)}));
    textRewardSoftCurrency->SetText(std::string(UIIcon::Gold) + " +" +
                                    LanguageManager::FormatNumber(data->rewardSoftCurrency));
    if (data->player) {
        uiPlayer->SetData(std::make_shared<Player>(*data->player));
    }
    uiRewardItems->selectable = false;
    uiRewardItems->multipleSelection = false;
    uiRewardItems->SetListItems(data->rewardItems);
    rewardsFullUI->SetActive(!data->rewardItems.empty());
    noRewardsUI->SetActive(data->rewardItems.empty());
    ShowRating(data->rating);
}

void UIWin::ShowRating(int rating) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const bool earned = static_cast<int>(i) < rating;
        stars[i]->SetText(earned ? UIIcon::Star : UIIcon::StarEmpty);
        stars[i]->SetColor(earned ? theme->star : theme->starOff);
    }
    textRating->SetText(
        rating > 0 ? LanguageManager::Format(ScreenText::FORMAT_RATING, {std::to_string(rating)})
                   : "");
}

void UIWin::Show(const FinishStageResult& result) {
    SetData(result);
    Show();
}

void UIWin::Show() {
    if (lowerMusic) {
        lowerMusic();
    }
    loadingUI->SetActive(false);
    UIBase::Show();
    const Stage* stage = manager ? manager->run.stage : nullptr;
    buttonGoToNextStage->SetInteractable(stage && !stage->unlockStages.empty() &&
                                         stage->unlockStages.front());
    uiSummary->Refresh();
    PreferencesStore* preferences = manager ? manager->preferences : nullptr;
    if (!stage || !data || !preferences) {
        return;
    }
    if (!GameModel::ArenaMode()) {
        GameModel::SetLastLevelUnlocked(*preferences, stage->stageNumberIntA);
    }
    preferences->SetInt(Consts::KeyRatingPrefix + std::to_string(stage->stageNumberIntA),
                        data->rating);
    // The formation pointer waits for the player's next visit to the map: the win screen
    // stays until the player leaves it, so its drops and summary are read.
    preferences->Save();
}

void UIWin::StartLoading() {
    loadingUI->SetActive(true);
}

void UIWin::Restart() {
    StartLoading();
    if (manager) {
        manager->Restart();
    }
}

void UIWin::GoToManageScene() {
    StartLoading();
    if (GameInstance* instance = GameInstance::Singleton()) {
        instance->LoadManageScene(true);
    }
}

void UIWin::GoToNextStage() {
    const Stage* stage = manager ? manager->run.stage : nullptr;
    if (!stage || stage->unlockStages.empty() || !stage->unlockStages.front()) {
        return;
    }
    StartLoading();
    // A new run without a helper; its seed moves on as a restart's does.
    BattleRun next;
    next.stage = dynamic_cast<const Stage*>(stage->unlockStages.front());
    next.seed = manager->run.seed + 1;
    if (manager->actions != nullptr) {
        GamePlayManager::StartStage(*manager->actions, std::move(next));
    }
}

} // namespace qelmo
