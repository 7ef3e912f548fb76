#include "ui/UIStagePreparation.hpp"

#include "battle/BattleRun.hpp"
#include "battle/scene/BaseGamePlayManager.hpp"
#include "battle/scene/BattleScene.hpp"
#include "definitions/Stage.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerStamina.hpp"
#include "progress/GameModel.hpp"
#include "shell/ClientActions.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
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
    const RectLayout below{{0.0f, 0.0f},
                           {1.0f, 1.0f},
                           {0.5f, 0.5f},
                           {0.0f, theme.topBarHeight * 0.5f},
                           {0.0f, -theme.topBarHeight}};
    GameObject& object = controls.Group(parent, "prep", below).GetGameObject();
    object.SetActive(false);
    auto& panel = object.AddComponent<UIStagePreparation>();
    panel.hideAtStartup = true;
    panel.actions_ = &actions;

    // Left: the stage in detail.
    const glm::vec2 formationSize{kBattleSlotCount * theme.itemCardSize.x +
                                      (kBattleSlotCount - 1) * theme.spacing,
                                  theme.itemCardSize.y};
    const float right = kReferenceResolution.x - pad - formationSize.x;
    const float leftWidth = right - 2.0f * pad;
    const float height = kReferenceResolution.y - theme.topBarHeight - 2.0f * pad;
    UIStage& stage = UIStage::Create(
        object, "prep.stage", UIControls::TopLeft({pad, pad}, {leftWidth, height}), controls, true);
    stage.preferences = preferences;
    stage.interactableButtonsWhenUnlocked.clear(); // the detail card is not a button
    stage.GetGameObject().GetComponent<UiButton>()->SetEnabled(false);
    panel.uiStage = Ref<UIStage>(&stage);

    // Right: the formation, the helpers, then start.
    const float heading = theme.headingSize * 1.4f;
    controls.Icon(object, "prep.formation.heading",
                  UIControls::TopLeft({right, pad}, {heading, heading}), UIIcon::Helpers,
                  theme.textMuted, theme.headingSize);
    UIFormation& formation = UIFormation::Create(
        object, "prep.formation", UIControls::TopLeft({right, pad + heading}, formationSize),
        kBattleSlotCount, controls);
    formation.slotNamePrefix = "prep.slot";
    panel.uiCurrentFormation = Ref<UIFormation>(&formation);
    panel.slotTemplate = UIItem::Template(theme);

    const float helpersTop = pad + heading + formationSize.y + pad;
    controls.Icon(object, "prep.helpers.heading",
                  UIControls::TopLeft({right, helpersTop}, {heading, heading}), UIIcon::Player,
                  theme.textMuted, theme.headingSize);
    const float listTop = helpersTop + heading;
    const float reasonHeight = theme.smallSize * 1.6f;
    const float listHeight = height + pad - listTop - theme.buttonSize.y - pad - reasonHeight;
    RectTransform& viewport =
        controls.Group(object, "prep.helpers.viewport",
                       UIControls::TopLeft({right, listTop}, {formationSize.x, listHeight}));
    RectTransform& content =
        controls.Group(viewport.GetGameObject(), "prep.helpers",
                       UIControls::TopLeft({0.0f, 0.0f}, {formationSize.x, 0.0f}));
    auto& grid = content.GetGameObject().AddComponent<UiGridLayout>(
        theme.playerCardSize, UiGridLayout::Constraint::FixedColumnCount, 2);
    grid.SetSpacing({theme.spacing, theme.spacing});
    viewport.GetGameObject().AddComponent<UiScrollView>(&content);
    auto& helpers = content.GetGameObject().AddComponent<UIHelperList>();
    helpers.entryTemplate = UIPlayer::Template(theme);
    helpers.namePrefix = "prep.helper";
    helpers.selectable = true;
    helpers.multipleSelection = false;
    helpers.actions = &actions;
    panel.uiHelperList = Ref<UIHelperList>(&helpers);

    const float buttonsTop = height + pad - theme.buttonSize.y;
    UiButton& back = controls.TextButton(
        object, "prep.back", UIControls::TopLeft({right, buttonsTop}, theme.buttonSize),
        ScreenText::BACK, UIControls::ButtonStyle::Secondary, UIIcon::Back);
    Ref<UIHistoryManager> historyRef(&history);
    back.OnClick().AddListener([historyRef] {
        if (UIHistoryManager* manager = historyRef.Get()) {
            manager->Back();
        }
    });
    UiButton& start = controls.TextButton(
        object, "prep.start",
        UIControls::TopLeft({right + formationSize.x - theme.buttonSize.x, buttonsTop},
                            theme.buttonSize),
        ScreenText::START, UIControls::ButtonStyle::Primary, UIIcon::Play);
    panel.startButton = Ref<UiButton>(&start);
    UiText& reason = controls.Label(
        object, "prep.start.reason",
        UIControls::TopLeft({right, buttonsTop - reasonHeight}, {formationSize.x, reasonHeight}),
        "", theme.smallSize, UiTextAlignment::Right);
    reason.SetColor(theme.danger);
    reason.SetWrap(false);
    panel.textStartReason = Ref<UiText>(&reason);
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
    const std::int64_t seconds = (std::max<std::int64_t>(0, milliseconds) + 999) / 1000;
    char text[32];
    if (seconds >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(seconds / 60),
                      static_cast<int>(seconds % 60));
    }
    return text;
}

} // namespace

void UIStagePreparation::Update() {
    UIDataItemOf<const BaseStage*>::Update();
    ShowStaminaCheck();
}

void UIStagePreparation::ShowStaminaCheck() {
    UiButton* start = startButton.Get();
    UiText* reason = textStartReason.Get();
    if (start == nullptr || reason == nullptr) {
        return;
    }
    // Without a cached balance the service alone can tell.
    if (data == nullptr || actions_ == nullptr || PlayerStamina::StageStamina() == nullptr) {
        start->SetInteractable(true);
        reason->SetText("");
        return;
    }
    const std::optional<std::int64_t> wait =
        PlayerStamina::MillisecondsUntilStageStamina(data->requireStamina, actions_->ServiceTime());
    const bool affordable = wait && *wait == 0;
    start->SetInteractable(affordable);
    if (affordable) {
        reason->SetText("");
    } else if (wait) {
        reason->SetText(LanguageManager::Format(
            ScreenText::FORMAT_STAMINA_SHORT,
            {LanguageManager::FormatNumber(data->requireStamina), FormatWait(*wait)}));
    } else {
        reason->SetText(LanguageManager::TextOrEnglish(ScreenText::STAMINA_ABOVE_CAP));
    }
}

void UIStagePreparation::UpdateData() {
    if (UIStage* card = uiStage.Get()) {
        card->data = data;
    }
}

void UIStagePreparation::ShowSelectedFormation() {
    UIFormation* formation = uiCurrentFormation.Get();
    if (formation == nullptr) {
        return;
    }
    const std::shared_ptr<Player> player = Player::CurrentPlayer();
    formation->formationName = player ? player->selectedFormation : std::string();
    formation->SetFormationData(slotTemplate);
}

void UIStagePreparation::Show() {
    UIBase::Show();
    ShowSelectedFormation();
    if (GameModel::ArenaMode()) {
        OnClickStartStage();
    }
}

void UIStagePreparation::OnClickStartStage() {
    if (!uiCurrentFormation) {
        return;
    }
    ShowSelectedFormation();
    const std::shared_ptr<Player> player = Player::CurrentPlayer();
    const auto first = player ? PlayerFormation::TryGetData(player->selectedFormation, 0) : nullptr;
    if (!first || first->itemId.empty() || !PlayerItem::FindData(first->itemId) ||
        actions_ == nullptr) {
        return; // a stage starts only with a character in the first position
    }
    BattleRun run;
    // The pack's stages all have waves; one that is not a fight is refused by StartStage.
    run.stage = dynamic_cast<const Stage*>(data);
    run.helper = GetHelper();
    run.seed = runSeed ? runSeed() : static_cast<std::uint64_t>(actions_->ServiceTime());
    BaseGamePlayManager::StartStage(*actions_, std::move(run));
}

std::shared_ptr<Player> UIStagePreparation::GetHelper() {
    UIHelperList* helpers = uiHelperList.Get();
    if (helpers == nullptr) {
        return nullptr;
    }
    const auto& selected = helpers->GetSelectedDataList();
    return selected.empty() ? nullptr : selected.front();
}

} // namespace qelmo
