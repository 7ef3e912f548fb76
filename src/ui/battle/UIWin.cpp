/*
 * Builds the win screen and fills it from the result of a finished stage. Create lays out the
 * widgets, attaches the button handlers and leaves everything blank. Show with a result stores it
 * through SetData, which redraws the values, and then calls the plain Show, which raises the
 * screen and writes progress to the preferences. The plain Show reads the stored result, so
 * without an earlier SetData it saves nothing. The buttons show the loading line and hand over to
 * the battle manager or the game instance.
 */
#include "ui/battle/UIWin.hpp"

#include "battle/scene/GamePlayManager.hpp"
#include "definitions/BaseItem.hpp"
#include "definitions/Stage.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiPortraitRules.hpp"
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

// The dropped items as cards, as many to a row as the window holds; more rows scroll. The
// line shows "no drops" instead while there are none.
void BuildDrops(const UIControls& controls, GameObject& window, UIWin& screen) {
    const UITheme& theme = controls.Theme();
    // A holder exactly one card high. The message and the card viewport both stretch over it, so
    // swapping one for the other never moves the rows below.
    GameObject& line =
        controls.Group(window, "win.drops.line", UIControls::Across(theme.itemCardSize.y))
            .GetGameObject();
    UiText& noDrops =
        controls.TextLabel(line, "win.nodrops", RectLayout::Stretch(), ScreenText::NO_DROPS,
                           theme.bodySize, UiTextAlignment::Center);
    noDrops.SetVerticalAlignment(UiVerticalAlignment::Middle);
    noDrops.SetColor(theme.textMuted);
    screen.noRewardsUI = noDrops.GetGameObject();
    RectTransform& viewport = controls.Group(line, "win.drops", RectLayout::Stretch());
    UiGridLayout& grid = controls.Grid(viewport.GetGameObject(), "win.drops.cards",
                                       UIControls::Across(0.0f), theme.itemCardSize);
    viewport.GetGameObject().AddComponent<UiScrollView>(
        grid.GetGameObject().GetComponent<RectTransform>());
    auto& list = viewport.GetGameObject().AddComponent<UIItemList>();
    list.entryTemplate = UIItem::Template(theme);
    list.container = Ref<GameObject>(&grid.GetGameObject());
    list.namePrefix = "win.item";
    screen.uiRewardItems = &list;
    screen.rewardsFullUI = viewport.GetGameObject();
}

// The player's card, the stars and the rating: the card at the left of the stars, or above
// them on a phone held upright.
void BuildResult(const UIControls& controls, GameObject& window, UIWin& screen) {
    const UITheme& theme = controls.Theme();
    // Create works out the same star size and line height for the window's total height; change
    // them in both places or the rows no longer add up to the window.
    const float starSize = theme.iconSize * 1.8f;
    const float line = theme.bodySize * 1.5f;
    const glm::vec2 card = theme.playerCardSize;
    const glm::vec2 stars{3 * starSize, starSize};
    GameObject& result =
        controls.Group(window, "win.result", UIControls::Across(starSize + line)).GetGameObject();
    // Upright, the row grows by the card and one spacing, since the card then sits above the stars
    // instead of beside them.
    result.AddComponent<UiPortraitLayout>(
        UIControls::Across(starSize + line),
        UIControls::Across(card.y + theme.spacing + starSize + line));
    // Uses one point both on the parent and on the child, with no offset: {0, 0.5} puts the middle
    // of the child's left edge on the middle of the row's left edge, {0.5, 0} centres it at the
    // top.
    const auto at = [](glm::vec2 anchor, glm::vec2 size) {
        return RectLayout::Fixed(anchor, anchor, {0.0f, 0.0f}, size);
    };
    screen.uiPlayer = &UIPlayer::Create(result, "win.player", at({0.0f, 0.5f}, card), controls);
    screen.uiPlayer->GetGameObject().AddComponent<UiPortraitLayout>(at({0.0f, 0.5f}, card),
                                                                    at({0.5f, 0.0f}, card));
    const RectLayout starsBelowCard =
        RectLayout::Fixed({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, card.y + theme.spacing}, stars);
    GameObject& starRow =
        controls.Group(result, "win.stars", at({0.5f, 0.0f}, stars)).GetGameObject();
    starRow.AddComponent<UiPortraitLayout>(at({0.5f, 0.0f}, stars), starsBelowCard);
    // The stars sit side by side without gaps: at a size of 72 they start at 0, 72 and 144,
    // filling the 216 width of the star row.
    for (int i = 0; i < 3; ++i) {
        screen.stars[static_cast<std::size_t>(i)] = &controls.Icon(
            starRow, "win.star." + std::to_string(i),
            UIControls::TopLeft({starSize * static_cast<float>(i), 0}, {starSize, starSize}),
            UIIcon::StarEmpty, theme.starOff, starSize * 0.9f);
    }
    // Tied to the bottom edge, so it needs no portrait rule: in both layouts the row's height ends
    // with one line left free below the stars.
    screen.textRating =
        &controls.Label(result, "win.rating",
                        RectLayout::Fixed({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {180.0f, line}),
                        "", theme.smallSize, UiTextAlignment::Center);
    screen.textRating->SetColor(theme.textMuted);
}

} // namespace

UIWin& UIWin::Create(GameObject& parent, const UIControls& controls) {
    const UITheme& theme = controls.Theme();
    const float starSize = theme.iconSize * 1.8f;
    const float line = theme.bodySize * 1.5f;
    const glm::vec2 button = theme.buttonSize;
    // The result, the rewards, the drops, the table, the loading line and the buttons; upright
    // the card goes above the stars, the rewards stack and the buttons take two lines.
    const float fixed = starSize + line + theme.itemCardSize.y + UIBattleSummary::Height(theme) +
                        line + 5 * theme.spacing;
    // Adds what upright needs beyond the shared part: the card with its spacing, three reward
    // lines with two gaps in place of one line, and two button lines with a gap. The five spacings
    // in the shared part lie between the six rows. With a line of 30 and a spacing of 10 the
    // rewards take 110 instead of 30.
    const float upright = fixed + theme.playerCardSize.y + theme.spacing + 3 * line +
                          2 * theme.spacing + 2 * button.y + theme.spacing;
    BattleWindow frame = BattleWindow::Create(controls, parent, "win", ScreenText::VICTORY,
                                              fixed + line + button.y, upright);
    auto& screen = frame.layer->AddComponent<UIWin>();
    screen.hideAtStartup = true;
    screen.theme = &theme;
    GameObject& window = *frame.window;
    BuildResult(controls, window, screen);

    UiBoxLayout& rewards = controls.Row(window, "win.rewards", UIControls::Across(line));
    rewards.SetPortraitAxis(UiBoxLayout::Axis::Column);
    // The upright height must match the share counted for the rewards in the window height above.
    rewards.GetGameObject().AddComponent<UiPortraitLayout>(
        UIControls::Across(line), UIControls::Across(3 * line + 2 * theme.spacing));
    GameObject& rewardLine = rewards.GetGameObject();
    const auto reward = [&](const char* name) {
        return &controls.Label(rewardLine, name, RectLayout::Stretch(), "", theme.bodySize,
                               UiTextAlignment::Center);
    };
    screen.textRewardPlayerExp = reward("win.exp");
    screen.textRewardCharacterExp = reward("win.characterexp");
    screen.textRewardSoftCurrency = reward("win.gold");
    screen.textRewardSoftCurrency->SetColor(theme.gold);
    BuildDrops(controls, window, screen);

    screen.uiSummary = &UIBattleSummary::Create(window, "win.summary", theme);

    GameObject& loadingLine =
        controls.Group(window, "win.loading.line", UIControls::Across(line)).GetGameObject();
    UiText& loading =
        controls.TextLabel(loadingLine, "win.loading", RectLayout::Stretch(), ScreenText::LOADING,
                           theme.smallSize, UiTextAlignment::Center);
    loading.SetColor(theme.textMuted);
    screen.loadingUI = loading.GetGameObject();
    GameObject& buttons = controls.ButtonRow(window, "win.buttons").GetGameObject();
    screen.buttonRestart =
        &controls.TextButton(buttons, "win.restart", UIControls::Sized(button), ScreenText::RETRY,
                             UIControls::ButtonStyle::Secondary);
    screen.buttonGoToManageScene = &controls.TextButton(
        buttons, "win.continue", UIControls::Sized(button), ScreenText::CONTINUE);
    screen.buttonGoToNextStage = &controls.TextButton(
        buttons, "win.next", UIControls::Sized(button), ScreenText::NEXT_STAGE);
    // Attached once, here, so however often the screen shows each press acts once.
    screen.buttonRestart->OnClick().AddListener([self = &screen] { self->Restart(); });
    screen.buttonGoToManageScene->OnClick().AddListener(
        [self = &screen] { self->GoToManageScene(); });
    screen.buttonGoToNextStage->OnClick().AddListener([self = &screen] { self->GoToNextStage(); });
    screen.loadingUI->SetActive(false);
    // Has to come after all the building, because it writes through the labels, stars, item list
    // and player card, and reads the theme for the star colours.
    screen.Clear();
    return screen;
}

// Keeps its own copy of the result, which the plain Show later reads for the rating to store.
void UIWin::SetData(const FinishStageResult& result) {
    data = result;
    UpdateData();
}

// Blanks only what is drawn. The stored result stays, so IsEmpty does not turn true after this
// call.
void UIWin::Clear() {
    textRewardPlayerExp->SetText("0");
    textRewardCharacterExp->SetText("0");
    textRewardSoftCurrency->SetText(std::string(UIIcon::Gold) + " 0");
    uiRewardItems->ClearListItems();
    uiPlayer->SetData(nullptr);
    ShowRating(0);
}

// Starts from a blank screen, so nothing of an earlier result remains where the new one has no
// value, such as a missing player.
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
        // The card gets a separate copy of the player, not a link into the stored result.
        uiPlayer->SetData(std::make_shared<Player>(*data->player));
    }
    // The cards only report what dropped, so selection is turned off before the list is filled.
    uiRewardItems->selectable = false;
    uiRewardItems->multipleSelection = false;
    uiRewardItems->SetListItems(data->rewardItems);
    // The two conditions are opposites, so exactly one of the card viewport and the message is
    // switched on.
    rewardsFullUI->SetActive(!data->rewardItems.empty());
    noRewardsUI->SetActive(data->rewardItems.empty());
    ShowRating(data->rating);
}

// Lights the stars whose index is below the rating: 2 lights the first two, 0 none, and anything
// from 3 up lights all three. The text is left empty at 0, which is how Clear blanks it.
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
    // Calling an empty std::function throws, so the callback is tested first.
    if (lowerMusic) {
        lowerMusic();
    }
    // A button press may have left the loading line on from the last time the screen was up.
    loadingUI->SetActive(false);
    UIBase::Show();
    const Stage* stage = manager ? manager->run.stage : nullptr;
    // Requires a first entry that is not null, the same test GoToNextStage makes before it starts
    // anything.
    buttonGoToNextStage->SetInteractable(stage && !stage->unlockStages.empty() &&
                                         stage->unlockStages.front());
    uiSummary->Refresh();
    PreferencesStore* preferences = manager ? manager->preferences : nullptr;
    // The screen is already up here; without a stage, a result or a preferences store only the
    // saving is skipped.
    if (!stage || !data || !preferences) {
        return;
    }
    // An arena win leaves the last unlocked level alone, though its rating is still stored below.
    if (!GameModel::ArenaMode()) {
        GameModel::SetLastLevelUnlocked(*preferences, stage->stageNumberIntA);
    }
    preferences->SetInt(Consts::KeyRatingPrefix + std::to_string(stage->stageNumberIntA),
                        data->rating);
    // The formation pointer waits for the player's next visit to the map: the win screen
    // stays until the player leaves it, so its drops and summary are read.
    preferences->Save();
}

// Nothing in the handlers turns the line off again; the next Show does.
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
    // Of several unlocked stages only the first is offered. The checks are repeated here so that
    // the handler does not depend on the button's state, and they come before the loading line is
    // shown.
    const Stage* stage = manager ? manager->run.stage : nullptr;
    if (!stage || stage->unlockStages.empty() || !stage->unlockStages.front()) {
        return;
    }
    StartLoading();
    // A new run without a helper; its seed moves on as a restart's does.
    BattleRun next;
    next.stage = dynamic_cast<const Stage*>(stage->unlockStages.front());
    // With a current seed of 41 the next stage runs with 42.
    next.seed = manager->run.seed + 1;
    if (manager->actions != nullptr) {
        GamePlayManager::StartStage(*manager->actions, std::move(next));
    }
}

} // namespace qelmo
