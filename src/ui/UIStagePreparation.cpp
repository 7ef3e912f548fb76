/*
 * Builds and runs the panel where a chosen stage is looked over before the battle. Create lays out
 * the stage detail, the formation, the helper list and the buttons, giving the main parts one
 * layout for wide windows and one for tall ones. While the panel runs, Update refreshes the
 * stamina check and the win chance from the current stage and the selected helper. A start press,
 * or Show itself in arena mode, goes through OnClickStartStage, which checks the formation and
 * hands a filled BattleRun to BaseGamePlayManager.
 */
#include "ui/UIStagePreparation.hpp"

#include "battle/BattleRun.hpp"
#include "battle/scene/BaseGamePlayManager.hpp"
#include "battle/scene/BattleScene.hpp"
#include "definitions/Stage.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "progress/GameModel.hpp"
#include "shell/ClientActions.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/IWinChanceSource.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIFormation.hpp"
#include "ui/UIHelperList.hpp"
#include "ui/UIHistoryManager.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIStage.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace qelmo {

UIStagePreparation& UIStagePreparation::Create(GameObject& parent, const UIControls& controls,
                                               UIHistoryManager& history, ClientActions& actions,
                                               PreferencesStore* preferences) {
    const UITheme& theme = controls.Theme();
    const float pad = theme.padding;
    GameObject& object = controls.Group(parent, "prep", RectLayout::Stretch()).GetGameObject();
    controls.KeepBelowTopBar(object);
    // The object stays inactive while it is put together and is switched on at the end of Create,
    // when hideAtStartup and the panel's references are set.
    object.SetActive(false);
    auto& panel = object.AddComponent<UIStagePreparation>();
    panel.hideAtStartup = true;
    // Kept as a plain pointer, here and in the helper list, so the actions must outlive the panel.
    panel.actions_ = &actions;

    // Beside each other: the stage in detail, then the formation, the helpers and the
    // buttons. On a window taller than wide they stack and scroll, the buttons kept along the
    // bottom edge.
    const glm::vec2 formationSize{kBattleSlotCount * theme.itemCardSize.x +
                                      (kBattleSlotCount - 1) * theme.spacing,
                                  theme.itemCardSize.y};
    const float buttonsRoom = pad + theme.buttonSize.y;
    RectLayout aboveButtons = RectLayout::Stretch(pad);
    // Less height alone would pull in both edges; moving the centre up by half the amount keeps
    // the top edge still. With padding 20 and buttons 60 tall the room is 80: the body loses 80,
    // moves up 40, and only its bottom edge rises, ending one padding above the buttons.
    aboveButtons.anchoredPosition.y = -buttonsRoom / 2;
    aboveButtons.sizeDelta.y -= buttonsRoom;
    RectTransform& viewport = controls.Group(object, "prep.body", RectLayout::Stretch(pad));
    viewport.GetGameObject().AddComponent<UiPortraitLayout>(RectLayout::Stretch(pad), aboveButtons);
    const auto tallOnly = [](float height) {
        // Full width and a given height, for parts stacked in a tall window. Zero is passed for
        // the columns and the side, which fit their content, and for the helper grid.
        return RectLayout{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, height}};
    };
    UiBoxLayout& columns =
        controls.Row(viewport.GetGameObject(), "prep.columns", RectLayout::Stretch());
    columns.SetPortraitAxis(UiBoxLayout::Axis::Column);
    columns.SetSpacing(2.0f * pad);
    columns.SetFitContent(true);
    GameObject& columnsObject = columns.GetGameObject();
    columnsObject.AddComponent<UiPortraitLayout>(RectLayout::Stretch(), tallOnly(0.0f));
    auto& scroll = viewport.GetGameObject().AddComponent<UiScrollView>(
        columnsObject.GetComponent<RectTransform>());
    scroll.SetHorizontal(false);

    // The stretched layout works only because this card has lists: a compact one would place its
    // bottom row from the layout's height.
    UIStage& stage =
        UIStage::Create(columnsObject, "prep.stage", RectLayout::Stretch(), controls, true);
    // Stacked in a tall window, the card has no column height to fill, so it gets the height at
    // which both of its lists fit.
    stage.GetGameObject().AddComponent<UiPortraitLayout>(RectLayout::Stretch(),
                                                         tallOnly(UIStage::DetailHeight(theme)));
    stage.preferences = preferences;
    // With the list empty, UpdateElementsWhenUnlocked cannot make the button interactable again;
    // the number and the lock icon still follow the stage's state.
    stage.interactableButtonsWhenUnlocked.clear(); // the detail card is not a button
    stage.GetGameObject().GetComponent<UiButton>()->SetEnabled(false);
    panel.uiStage = Ref<UIStage>(&stage);

    UiBoxLayout& side = controls.Column(columnsObject, "prep.side", RectLayout::Stretch());
    side.SetFitContent(true);
    // On a wide window the column is exactly as wide as the formation, n cards and n - 1 gaps:
    // five cards 100 wide with spacing 10 would take 540.
    side.GetGameObject().AddComponent<UiPortraitLayout>(
        RectLayout{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {formationSize.x, 0.0f}},
        tallOnly(0.0f));
    GameObject& sideObject = side.GetGameObject();
    const float heading = theme.headingSize * 1.4f;
    controls.Icon(sideObject, "prep.formation.heading", UIControls::Sized({heading, heading}),
                  UIIcon::Helpers, theme.textMuted, theme.headingSize);
    UIFormation& formation = UIFormation::Create(
        sideObject, "prep.formation",
        RectLayout{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, formationSize.y}},
        kBattleSlotCount, controls);
    formation.slotNamePrefix = "prep.slot";
    panel.uiCurrentFormation = Ref<UIFormation>(&formation);
    // Kept in the panel because ShowSelectedFormation passes it along each time it fills the
    // slots.
    panel.slotTemplate = UIItem::Template(theme);

    controls.Icon(sideObject, "prep.helpers.heading", UIControls::Sized({heading, heading}),
                  UIIcon::Player, theme.textMuted, theme.headingSize);
    // The helpers fill the column's height, and on a tall window show three at a time.
    RectTransform& helpersViewport =
        controls.Group(sideObject, "prep.helpers.viewport", RectLayout::Stretch());
    // Three cards have two gaps between them: at 80 tall with spacing 10 the viewport is 260, and
    // further helpers are reached by scrolling.
    helpersViewport.GetGameObject().AddComponent<UiPortraitLayout>(
        RectLayout::Stretch(), tallOnly(3 * theme.playerCardSize.y + 2 * theme.spacing));
    UiGridLayout& grid = controls.Grid(helpersViewport.GetGameObject(), "prep.helpers",
                                       tallOnly(0.0f), theme.playerCardSize);
    RectTransform& content = *grid.GetGameObject().GetComponent<RectTransform>();
    helpersViewport.GetGameObject().AddComponent<UiScrollView>(&content);
    auto& helpers = content.GetGameObject().AddComponent<UIHelperList>();
    helpers.entryTemplate = UIPlayer::Template(theme);
    helpers.namePrefix = "prep.helper";
    helpers.selectable = true;
    // GetHelper takes the first selected entry, so the list must not allow more than one.
    helpers.multipleSelection = false;
    helpers.actions = &actions;
    panel.uiHelperList = Ref<UIHelperList>(&helpers);
    // The odds, over the reason start is refused.
    UiText& odds = controls.Label(sideObject, "prep.winchance", tallOnly(theme.smallSize * 1.6f),
                                  "", theme.smallSize, UiTextAlignment::Right);
    odds.SetWrap(false);
    panel.textWinChance = Ref<UiText>(&odds);
    // Why start is refused, over the buttons.
    UiText& reason =
        controls.Label(sideObject, "prep.start.reason", tallOnly(theme.smallSize * 1.6f), "",
                       theme.smallSize, UiTextAlignment::Right);
    reason.SetColor(theme.danger);
    reason.SetWrap(false);
    panel.textStartReason = Ref<UiText>(&reason);
    // Room for the buttons under the column, which also holds the column at the formation's
    // width; in portrait the buttons sit along the bottom edge instead.
    const RectLayout roomLayout = UIControls::Sized({formationSize.x, theme.buttonSize.y});
    // On a wide window the buttons lie over this corner but belong to the panel's object, not to
    // the column, so without this room the column's content would run beneath them.
    controls.Group(sideObject, "prep.buttons.room", roomLayout)
        .GetGameObject()
        .AddComponent<UiPortraitLayout>(roomLayout, UIControls::Sized({0.0f, 0.0f}));

    const RectLayout buttonsCorner = RectLayout::Fixed({1.0f, 1.0f}, {1.0f, 1.0f}, {-pad, -pad},
                                                       {formationSize.x, theme.buttonSize.y});
    const RectLayout buttonsEdge{
        {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -pad}, {-2.0f * pad, theme.buttonSize.y}};
    // Created after the body and outside its viewport, so the buttons stay put while the columns
    // scroll.
    UiBoxLayout& buttons = controls.Row(object, "prep.buttons", buttonsCorner);
    buttons.SetMainAlign(UiBoxLayout::Align::Center);
    buttons.GetGameObject().AddComponent<UiPortraitLayout>(buttonsCorner, buttonsEdge);
    GameObject& buttonsObject = buttons.GetGameObject();
    UiButton& back =
        controls.TextButton(buttonsObject, "prep.back", UIControls::Sized(theme.buttonSize),
                            ScreenText::BACK, UIControls::ButtonStyle::Secondary, UIIcon::Back);
    // Back at the start of the row, start at its end.
    controls.Group(buttonsObject, "prep.buttons.gap", RectLayout::Stretch());
    Ref<UIHistoryManager> historyRef(&history);
    back.OnClick().AddListener([historyRef] {
        if (UIHistoryManager* manager = historyRef.Get()) {
            manager->Back();
        }
    });
    UiButton& start =
        controls.TextButton(buttonsObject, "prep.start", UIControls::Sized(theme.buttonSize),
                            ScreenText::START, UIControls::ButtonStyle::Primary, UIIcon::Play);
    panel.startButton = Ref<UiButton>(&start);
    Ref<UIStagePreparation> self(&panel);
    start.OnClick().AddListener([self] {
        if (UIStagePreparation* preparation = self.Get()) {
            preparation->OnClickStartStage();
        }
    });
    object.SetActive(true);
    return panel;
}

namespace {

// "m:ss" below an hour, "h:mm:ss" from there.
std::string FormatWait(std::int64_t milliseconds) {
    // Rounds up to whole seconds, so a wait that is not over never reads 0:00; a negative wait
    // counts as zero. 61001 ms becomes 62 seconds, "1:02", and 3599001 ms becomes 3600 seconds,
    // "1:00:00".
    const std::int64_t seconds = (std::max<std::int64_t>(0, milliseconds) + 999) / 1000;
    char text[32];
    if (seconds >= 3600) {
        // Hours are not wrapped into days: 90000 seconds reads "25:00:00".
        std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(seconds / 60),
                      static_cast<int>(seconds % 60));
    }
    return text;
}

} // namespace

// Both checks run each frame because their inputs change without a new stage being set: the
// service time moves on, and another helper may be selected.
void UIStagePreparation::Update() {
    UIDataItemOf<const BaseStage*>::Update();
    ShowStaminaCheck();
    ShowWinChance();
}

void UIStagePreparation::ShowWinChance() {
    UiText* label = textWinChance.Get();
    // The cast gives null both for no stage and for a stage that is not a Stage, and either one
    // clears the label below.
    const auto* stage = dynamic_cast<const Stage*>(data);
    if (label == nullptr) {
        return;
    }
    if (winChance == nullptr || stage == nullptr) {
        label->SetText("");
        return;
    }
    // Asked every frame: a new helper or team drops the fights of the old one.
    const std::shared_ptr<Player> helper = GetHelper();
    // The order matters: Ask names the fight to estimate, Step advances the work, and only then is
    // the estimate read, so the label never shows odds for an earlier choice.
    winChance->Ask(*stage, helper.get());
    winChance->Step();
    const WinChanceEstimate& estimate = winChance->Estimate();
    if (estimate.IsComplete()) {
        // Adding half the runs before the integer division rounds to the nearest percent: 2 wins
        // in 3 runs give 201 / 3 = 67, where plain division would give 66. A complete estimate
        // must therefore have at least one run.
        const int percent = (estimate.wins * 100 + estimate.runs / 2) / estimate.runs;
        const double stars = static_cast<double>(estimate.stars) / estimate.runs;
        label->SetText(LanguageManager::Format(ScreenText::FORMAT_WIN_CHANCE,
                                               {LanguageManager::FormatNumber(percent)}) +
                       "    " +
                       LanguageManager::Format(ScreenText::FORMAT_EXPECTED_STARS,
                                               {LanguageManager::FormatDecimal(stars, 1)}));
    } else if (estimate.runs > 0 && !estimate.failed) {
        // Shown only once a run has finished; before the first one, and after a failure, the label
        // stays blank.
        label->SetText(LanguageManager::TextOrEnglish(ScreenText::WIN_CHANCE_WORKING));
    } else {
        label->SetText("");
    }
}

void UIStagePreparation::ShowStaminaCheck() {
    UiButton* start = startButton.Get();
    UiText* reason = textStartReason.Get();
    if (start == nullptr || reason == nullptr) {
        return;
    }
    // Without a cached balance the service alone can tell.
    if (data == nullptr || actions_ == nullptr || PlayerStamina::StageStamina() == nullptr) {
        // Start stays enabled when the balance is unknown, so a player is not held back by a
        // missing cache.
        start->SetInteractable(true);
        reason->SetText("");
        return;
    }
    // The result has three meanings: zero means the stamina is there now, a positive value is the
    // time until it will be, and no value means waiting will not reach the cost.
    const std::optional<std::int64_t> wait =
        PlayerStamina::MillisecondsUntilStageStamina(data->requireStamina, actions_->ServiceTime());
    const bool affordable = wait && *wait == 0;
    start->SetInteractable(affordable);
    if (affordable) {
        reason->SetText("");
    } else if (wait) {
        // The message names the stage's cost and the remaining wait, which counts down as this
        // runs again each frame.
        reason->SetText(LanguageManager::Format(
            ScreenText::FORMAT_STAMINA_SHORT,
            {LanguageManager::FormatNumber(data->requireStamina), FormatWait(*wait)}));
    } else {
        reason->SetText(LanguageManager::TextOrEnglish(ScreenText::STAMINA_ABOVE_CAP));
    }
}

void UIStagePreparation::UpdateData() {
    if (UIStage* card = uiStage.Get()) {
        // Only the detail card needs the stage passed on; the odds and the stamina check read this
        // panel's data themselves, and the formation does not depend on the stage.
        card->data = data;
    }
}

void UIStagePreparation::ShowSelectedFormation() {
    UIFormation* formation = uiCurrentFormation.Get();
    if (formation == nullptr) {
        return;
    }
    const std::shared_ptr<Player> player = Player::CurrentPlayer();
    // The name is set before the slots are filled, since it tells which formation to fill them
    // from; without a player it is empty.
    formation->formationName = player ? player->selectedFormation : std::string();
    formation->SetFormationData(slotTemplate);
}

void UIStagePreparation::Show() {
    UIBase::Show();
    ShowSelectedFormation();
    // Arena mode skips the wait for a press, but the start still goes through the same formation
    // check, so the panel simply stays open when that check fails.
    if (GameModel::ArenaMode()) {
        OnClickStartStage();
    }
}

void UIStagePreparation::OnClickStartStage() {
    if (!uiCurrentFormation) {
        return;
    }
    // Reads the selection again, so the slots shown match the formation that the check below looks
    // at.
    ShowSelectedFormation();
    const std::shared_ptr<Player> player = Player::CurrentPlayer();
    // Position 0 is the first one. The start is dropped without a message when there is no player,
    // the slot has no entry, its item id is empty, or that item is not among the known data.
    const auto first = player ? PlayerFormation::TryGetData(player->selectedFormation, 0) : nullptr;
    if (!first || first->itemId.empty() || !PlayerItem::FindData(first->itemId) ||
        actions_ == nullptr) {
        return; // a stage starts only with a character in the first position
    }
    BattleRun run;
    // The pack's stages all have waves; one that is not a fight is refused by StartStage.
    run.stage = dynamic_cast<const Stage*>(data);
    // Null when no helper is selected; the run goes ahead without one.
    run.helper = GetHelper();
    // A runSeed function, when set, decides the seed and so lets a caller choose the same one
    // again; otherwise the service time serves, which differs from one moment to the next.
    run.seed = runSeed ? runSeed() : static_cast<std::uint64_t>(actions_->ServiceTime());
    BaseGamePlayManager::StartStage(*actions_, std::move(run));
}

// No list and no selection both give null, so callers need to handle only one empty case.
std::shared_ptr<Player> UIStagePreparation::GetHelper() {
    UIHelperList* helpers = uiHelperList.Get();
    if (helpers == nullptr) {
        return nullptr;
    }
    const auto& selected = helpers->GetSelectedDataList();
    return selected.empty() ? nullptr : selected.front();
}

} // namespace qelmo
