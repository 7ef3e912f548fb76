/*
 * Shows the player's loot box pulls as one text row each. Show puts the screen up and asks
 * ClientActions for the pulls; the answer goes to SetPulls, which replaces the rows and has
 * RowText compose each of them. RowText looks up titles in the game database and falls back to the
 * stored ids, so a pull still reads when its box or items are unknown. Rows are made from the
 * theme copied in Create.
 */
#include "ui/UILootBoxPullHistory.hpp"

#include "definitions/GameDatabase.hpp"
#include "definitions/LootBox.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"
#include "platform/DeviceClock.hpp"
#include "shell/ClientActions.hpp"
#include "shell/GameInstance.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIScreenFrame.hpp"

#include <algorithm>

namespace qelmo {

namespace {

// Pads to two places: 7 gives "07", 12 stays "12". Meant for values from 0 up, as a minus sign
// would end up behind the zero.
std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string TimeText(std::int64_t serviceTime) {
    const LocalDateTime at = DeviceClock::ToLocalDateTime(serviceTime);
    return std::to_string(at.year) + "-" + TwoDigits(at.month) + "-" + TwoDigits(at.day) + " " +
           TwoDigits(at.hour) + ":" + TwoDigits(at.minute);
}

} // namespace

UILootBoxPullHistory& UILootBoxPullHistory::Create(GameObject& parent, const UIControls& controls,
                                                   ClientActions& actions) {
    const UITheme& theme = controls.Theme();
    const UIScreenFrame frame =
        UIScreenFrame::Build(parent, "history", ScreenText::LOOT_BOX_HISTORY, controls);
    auto& screen = frame.object->AddComponent<UILootBoxPullHistory>();
    // Held as a plain pointer and not owned, so the actions must outlive the screen's use of them
    // in Show.
    screen.actions_ = &actions;
    screen.theme_ = theme;
    // With a body size of 20 a row is 32 high here, and 78 plus the spacing in the upright layout
    // set next.
    screen.rowHeight_ = theme.bodySize * 1.6f;
    // A narrow window breaks a row into up to three lines.
    screen.portraitRowHeight_ = 3 * theme.bodySize * 1.3f + theme.spacing;
    RectTransform& viewport =
        controls.Group(*frame.body, "history.viewport", RectLayout::Stretch());
    UiBoxLayout& rows =
        controls.Column(viewport.GetGameObject(), "history.rows", UIControls::Across(0));
    rows.SetSpacing(0);
    rows.SetFitContent(true);
    RectTransform& content = *rows.GetGameObject().GetComponent<RectTransform>();
    viewport.GetGameObject().AddComponent<UiScrollView>(&content);
    screen.rowContainer = Ref<GameObject>(&content.GetGameObject());
    screen.textEmpty =
        controls.TextLabel(*frame.body, "history.empty", UIControls::Across(screen.rowHeight_),
                           ScreenText::EMPTY_LOOT_BOX_HISTORY, theme.bodySize);
    frame.BindClose("history", screen);
    screen.hideAtStartup = true;
    frame.object->SetActive(true);
    return screen;
}

// The screen appears before the pulls are asked for, so rows from an earlier showing stay until
// SetPulls replaces them.
void UILootBoxPullHistory::Show() {
    UIBase::Show();
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAsLastSibling();
    }
    if (actions_ == nullptr) {
        return;
    }
    // The answer may come after the screen is gone; the Ref then yields null and the pulls are
    // dropped.
    Ref<UILootBoxPullHistory> self(this);
    actions_->LootBoxPulls([self](const std::vector<PlayerLootBoxPull>& pulls) {
        if (UILootBoxPullHistory* screen = self.Get()) {
            screen->SetPulls(pulls);
        }
    });
}

void UILootBoxPullHistory::SetPulls(const std::vector<PlayerLootBoxPull>& pulls) {
    GameObject* container = rowContainer.Get();
    if (container == nullptr) {
        return;
    }
    const std::vector<GameObject*> old = container->Children();
    for (GameObject* row : old) {
        row->Destroy();
    }
    for (std::size_t i = 0; i < pulls.size(); ++i) {
        const UIControls controls(theme_);
        // Each row carries both heights, so turning the device needs no new call to SetPulls.
        controls
            .Label(*container, "history.pull." + std::to_string(i), UIControls::Across(rowHeight_),
                   RowText(pulls[i]), theme_.bodySize)
            .GetGameObject()
            .AddComponent<UiPortraitLayout>(UIControls::Across(rowHeight_),
                                            UIControls::Across(portraitRowHeight_));
    }
    // The notice and the rows exclude each other: it is switched on for an empty list and off
    // again once there are pulls.
    if (UiText* empty = textEmpty.Get()) {
        empty->GetGameObject().SetActive(pulls.empty());
    }
}

// Static and free of screen state: the text depends on the pull, the game database and the chosen
// language.
std::string UILootBoxPullHistory::RowText(const PlayerLootBoxPull& pull) {
    const GameDatabase* database = GameInstance::GameDatabase();
    const LootBox* box = database != nullptr ? database->lootBoxesById.Find(pull.dataId) : nullptr;
    std::string text =
        TimeText(pull.openedTime) + "   " + (box != nullptr ? box->title : pull.dataId);
    const int draws = static_cast<int>(pull.rewards.size());
    // The stored index counts from 0, so index 0 reads as pack 1. Widening it to 64 bits before
    // adding 1 keeps an index at the 32-bit limit from overflowing.
    text += LanguageManager::Format(
                ScreenText::FORMAT_PULL_PACK,
                {std::to_string(std::int64_t{pull.packIndex} + 1), std::to_string(draws)}) +
            "   ";
    // Any currency other than the hard one gets the gold icon, as does every pull while there is
    // no database to compare with.
    const bool hard = database != nullptr && pull.currencyId == database->hardCurrency.id;
    text += std::string(hard ? UIIcon::Gem : UIIcon::Gold) + " " +
            LanguageManager::FormatNumber(pull.price) + ":  ";
    // Draws of one item are added up, in the order they first came, so a row stays one line.
    // The sums are 64-bit: a damaged row's draws may add up beyond a 32-bit amount.
    struct Total {
        std::string dataId;
        std::int64_t amount = 0;
    };
    std::vector<Total> totals;
    for (const LootBoxPullReward& reward : pull.rewards) {
        // A linear search keeps the order of first appearance, which a sorted map would lose.
        // Draws of A x2, B x1 and A x3 become totals of A 5 and B 1, printed as "A x5, B x1".
        auto found = std::find_if(totals.begin(), totals.end(), [&](const Total& total) {
            return total.dataId == reward.dataId;
        });
        if (found == totals.end()) {
            totals.push_back({reward.dataId, reward.amount});
        } else {
            found->amount += reward.amount;
        }
    }
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const BaseItem* item =
            database != nullptr ? database->itemsById.Find(totals[i].dataId) : nullptr;
        text += (i > 0 ? ", " : "") + (item != nullptr ? item->title : totals[i].dataId) + " x" +
                std::to_string(totals[i].amount);
    }
    return text;
}

} // namespace qelmo
