/*
 * Keeps a running preview of feeding the picked items to the held one. Show, SelectItem and
 * DeselectItem all end in SetupLevelUp, which recomputes the result from the full pick and stores
 * the total price. OnClickLevelUp tests that stored price against the player's gold and sends the
 * request; a successful reply clears the picked cards, takes in the changed records and previews
 * again.
 */
#include "ui/UIItemLevelUp.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiText.hpp"
#include "player/LevelUpPreview.hpp"
#include "player/PlayerCurrency.hpp"
#include "shell/ClientActions.hpp"
#include "shell/GameInstance.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIScreenFrame.hpp"

#include <algorithm>
#include <limits>

namespace qelmo {

UIItemLevelUp& UIItemLevelUp::Create(GameObject& parent, const UIControls& controls,
                                     ClientActions& actions) {
    const UIScreenFrame frame =
        UIScreenFrame::Build(parent, "levelup", ScreenText::LEVEL_UP, controls);
    auto& screen = frame.object->AddComponent<UIItemLevelUp>();
    screen.actions_ = &actions;
    UiButton& button = screen.BuildLayout(frame, "levelup", ScreenText::LEVEL_UP, controls);
    screen.levelUpButton = Ref<UiButton>(&button);
    Ref<UIItemLevelUp> self(&screen);
    button.OnClick().AddListener([self] {
        if (UIItemLevelUp* shown = self.Get()) {
            shown->OnClickLevelUp();
        }
    });
    frame.BindClose("levelup", screen);
    screen.hideAtStartup = true;
    frame.object->SetActive(true);
    return screen;
}

// The base must go first: it resets the after card and the price, which would otherwise overwrite
// the preview.
void UIItemLevelUp::Show() {
    UIItemWithMaterials::Show();
    SetupLevelUp();
}

PlayerItemSort::List UIItemLevelUp::GetAvailableItemList() {
    return Item() ? LevelUpPreview::AvailableMaterials(*Item()) : PlayerItemSort::List{};
}

void UIItemLevelUp::OnSetListItem(UIItem& ui) {
    ui.displayStats = UIItem::DisplayStats::RewardExp;
}

void UIItemLevelUp::SelectItem(UIDataItem& ui) {
    UIItemWithMaterials::SelectItem(ui);
    SetupLevelUp();
}

void UIItemLevelUp::DeselectItem(UIDataItem& ui) {
    UIItemWithMaterials::DeselectItem(ui);
    SetupLevelUp();
}

void UIItemLevelUp::SetupLevelUp() {
    if (!Item()) {
        return;
    }
    const LevelUpPreview preview = LevelUpPreview::Of(*Item(), GetSelectedItems());
    if (UiButton* button = levelUpButton.Get()) {
        button->SetInteractable(preview.canLevelUp);
    }
    // The press tests this stored value without recomputing it, so a change of pick has to pass
    // through SetupLevelUp.
    totalLevelUpPrice = preview.totalPrice;
    ShowAfter(std::make_shared<PlayerItem>(preview.after));
    if (UiText* text = textPreview.Get()) {
        // A gain beyond the int range is shown as its maximum: 3,000,000,000 reads as
        // 2,147,483,647.
        text->SetText(
            preview.canLevelUp
                ? LanguageManager::Format(
                      ScreenText::FORMAT_GAINED_EXP,
                      {LanguageManager::FormatNumber(static_cast<int>(std::min<std::int64_t>(
                          preview.gainedExp, std::numeric_limits<int>::max())))})
                : LanguageManager::TextOrEnglish(ScreenText::MAXIMUM_LEVEL));
    }
    ShowPrice(totalLevelUpPrice);
}

void UIItemLevelUp::OnClickLevelUp() {
    GameInstance* game = GameInstance::Singleton();
    if (!Item() || game == nullptr || actions_ == nullptr) {
        return;
    }
    // The range test must come before the narrowing cast: 4,294,967,297 would become 1 and look
    // affordable. A price too large for 32 bits counts as not enough gold.
    if (totalLevelUpPrice > std::numeric_limits<std::int32_t>::max() ||
        !PlayerCurrency::HaveEnoughSoftCurrency(static_cast<std::int32_t>(totalLevelUpPrice))) {
        game->WarnNotEnoughSoftCurrency();
        return;
    }
    // The callbacks hold a Ref because the reply may come after the screen is gone.
    Ref<UIItemLevelUp> self(this);
    actions_->LevelUpItem(Item()->id, GetSelectedItemIdAmountPair(),
                          [self](const ItemChanges& changes) {
                              if (UIItemLevelUp* screen = self.Get()) {
                                  screen->OnLevelUpSuccess(changes);
                              }
                          },
                          {.now = [self] {
                              if (UIItemLevelUp* screen = self.Get()) {
                                  screen->eventLevelUpFail.Invoke();
                              }
                          }});
}

void UIItemLevelUp::OnLevelUpSuccess(const ItemChanges& changes) {
    eventLevelUpSuccess.Invoke();
    // Of the two lists ShowChanges touches only the available one, so the picked cards are cleared
    // here; the setup comes last to read the renewed item and pick.
    if (UIItemList* selected = uiSelectedItemList.Get()) {
        selected->ClearListItems();
    }
    ShowChanges(changes);
    SetupLevelUp();
}

} // namespace qelmo
