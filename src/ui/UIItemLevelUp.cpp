/*
 * Runs the level-up screen by working out a full preview again after every change of the pick.
 * Show, SelectItem, DeselectItem and OnLevelUpSuccess each let the lists change first and then
 * call SetupLevelUp, which reads the item and the selected records. SetupLevelUp also stores
 * totalLevelUpPrice, and OnClickLevelUp checks that stored price against the player's balance
 * before it sends the request.
 */
#include "ui/UIItemLevelUp.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiText.hpp"
#include "player/LevelUpPreview.hpp"
#include "player/PlayerCurrency.hpp"
#include "service/BaseGameService.hpp"
#include "shell/GameInstance.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIScreenFrame.hpp"
#include "ui/UpgradeResultMerge.hpp"

#include <algorithm>
#include <limits>

namespace qelmo {

UIItemLevelUp& UIItemLevelUp::Create(GameObject& parent, const UIControls& controls) {
    const UIScreenFrame frame =
        UIScreenFrame::Build(parent, "levelup", ScreenText::LEVEL_UP, controls);
    auto& screen = frame.object->AddComponent<UIItemLevelUp>();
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

void UIItemLevelUp::Show() {
    UIItemWithMaterials::Show();
    SetupLevelUp();
}

PlayerItemSort::List UIItemLevelUp::GetAvailableItemList() {
    return Item() ? LevelUpPreview::AvailableMaterials(*Item()) : PlayerItemSort::List{};
}

// Material cards show the experience they give instead of their level, which is what matters when
// choosing what to feed.
void UIItemLevelUp::OnSetListItem(UIItem& ui) {
    ui.displayStats = UIItem::DisplayStats::RewardExp;
}

// The base call comes first so that the display of picks is up to date before the preview is
// drawn.
void UIItemLevelUp::SelectItem(UIDataItem& ui) {
    UIItemWithMaterials::SelectItem(ui);
    SetupLevelUp();
}

void UIItemLevelUp::DeselectItem(UIDataItem& ui) {
    UIItemWithMaterials::DeselectItem(ui);
    SetupLevelUp();
}

// Safe to call repeatedly: it builds on the current selection, not on the last preview. With
// nothing picked it previews the item alone, and without an item it leaves the screen as it is.
void UIItemLevelUp::SetupLevelUp() {
    if (!Item()) {
        return;
    }
    const LevelUpPreview preview = LevelUpPreview::Of(*Item(), GetSelectedItems());
    if (UiButton* button = levelUpButton.Get()) {
        button->SetInteractable(preview.canLevelUp);
    }
    totalLevelUpPrice = preview.totalPrice;
    if (UIItem* after = uiAfterInfo.Get()) {
        after->SetData(std::make_shared<PlayerItem>(preview.after));
    }
    if (UiText* text = textPreview.Get()) {
        // The gain is a 64-bit sum while FormatNumber is given an int, so a gain above
        // 2,147,483,647 is shown as that number instead of wrapping.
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
    if (!Item() || game == nullptr || GameInstance::GameService() == nullptr) {
        return;
    }
    // The range test must stay in front of the cast. A price of 3,000,000,000 would otherwise
    // become -1,294,967,296 in 32 bits and could pass as affordable. A price that large counts as
    // more than the player has.
    if (totalLevelUpPrice > std::numeric_limits<std::int32_t>::max() ||
        !PlayerCurrency::HaveEnoughSoftCurrency(static_cast<std::int32_t>(totalLevelUpPrice))) {
        game->WarnNotEnoughSoftCurrency();
        return;
    }
    Ref<UIItemLevelUp> self(this);
    GameInstance::GameService()->LevelUpItem(
        Item()->id, GetSelectedItemIdAmountPair(),
        [self](const ItemResult& result) {
            if (UIItemLevelUp* screen = self.Get()) {
                screen->OnLevelUpSuccess(result);
            }
        },
        [self](const std::string& error) {
            if (UIItemLevelUp* screen = self.Get()) {
                screen->OnLevelUpFail(error);
            }
        });
}

void UIItemLevelUp::OnLevelUpSuccess(const ItemResult& result) {
    GameInstance::OnGameServiceItemResult(result);
    eventLevelUpSuccess.Invoke();
    // The display of picks is emptied because those materials have been used. SetupLevelUp runs
    // last, so the new preview starts from the merged records.
    if (UIItemList* selected = uiSelectedItemList.Get()) {
        selected->ClearListItems();
    }
    UpgradeResultMerge::Apply(result, *this);
    SetupLevelUp();
}

// Touches neither the lists nor the stored price, so the player can try again with the same pick.
void UIItemLevelUp::OnLevelUpFail(const std::string& error) {
    if (GameInstance* game = GameInstance::Singleton()) {
        game->OnGameServiceError(error);
    }
    eventLevelUpFail.Invoke();
}

} // namespace qelmo
