/*
 * Sells picked stacks and keeps their total price in view. Show fills the list through the filter,
 * zeroes the total and then picks the cards named in selectingItemIds; a pick or drop leads to
 * Calculate, which sums the whole selection afresh. OnClickSell sends the picked amounts, and a
 * successful reply removes the sold cards and recomputes the total. Create assigns no picked list,
 * so the steps on that list run only if one is set elsewhere.
 */
#include "ui/UIItemSell.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "player/SellPreview.hpp"
#include "shell/ClientActions.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UICurrency.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIScreenFrame.hpp"

#include <algorithm>

namespace qelmo {

UIItemSell& UIItemSell::Create(GameObject& parent, const UIControls& controls,
                               ClientActions& actions) {
    const UITheme& theme = controls.Theme();
    const UIScreenFrame frame = UIScreenFrame::Build(parent, "sell", ScreenText::SELL, controls);
    auto& screen = frame.object->AddComponent<UIItemSell>();
    screen.actions_ = &actions;
    GameObject& body = *frame.body;
    // The items and the total side by side; on a tall window the total under the items.
    UiBoxLayout& content = controls.Row(body, "sell.content", RectLayout::Stretch());
    content.SetPortraitAxis(UiBoxLayout::Axis::Column);
    content.SetCrossAlign(UiBoxLayout::Align::Stretch);
    content.SetSpacing(2 * theme.padding);
    screen.uiAvailableItemList = UIScreenFrame::CardGrid(content.GetGameObject(), "sell.item",
                                                         RectLayout::Stretch(), controls);
    const float label = theme.smallSize * 1.6f;
    // The height holds the label, price and button with the two gaps between them: a smallSize of
    // 20 gives a label of 32, and with a price of 40, a button of 60 and a spacing of 10 the
    // column is 152 high.
    const RectLayout totalSize =
        UIControls::Sized({theme.itemCardSize.x, label + theme.smallButtonSize.y +
                                                     theme.buttonSize.y + 2 * theme.spacing});
    UiBoxLayout& total = controls.Column(content.GetGameObject(), "sell.side", totalSize);
    // The row stretches it across; its own size comes back each frame, for when it turns.
    total.GetGameObject().AddComponent<UiPortraitLayout>(totalSize, totalSize);
    GameObject& side = total.GetGameObject();
    controls.TextLabel(side, "sell.total.label", UIControls::Sized({theme.itemCardSize.x, label}),
                       ScreenText::TOTAL, theme.smallSize);
    screen.uiCurrency = UICurrency::Create(
        side, "sell.total", UIControls::Sized({theme.itemCardSize.x, theme.smallButtonSize.y}),
        controls, UIIcon::Gold, theme.gold);
    UiButton& button = controls.TextButton(
        side, "sell.action", UIControls::Sized({theme.itemCardSize.x, theme.buttonSize.y}),
        ScreenText::SELL, UIControls::ButtonStyle::Danger);
    screen.sellButton = Ref<UiButton>(&button);
    Ref<UIItemSell> self(&screen);
    button.OnClick().AddListener([self] {
        if (UIItemSell* shown = self.Get()) {
            shown->OnClickSell();
        }
    });
    frame.BindClose("sell", screen);
    screen.hideAtStartup = true;
    frame.object->SetActive(true);
    return screen;
}

void UIItemSell::SetSelectingItemIds(const std::vector<std::string>& ids) {
    // Show passes this very member in, so ids can be the same vector; assigning a vector to itself
    // leaves it unchanged.
    selectingItemIds = ids;
    UIItemList* available = uiAvailableItemList.Get();
    if (ids.empty() || available == nullptr) {
        return;
    }
    for (const auto& [id, card] : available->UIEntries()) {
        // Ids without a card are skipped, and cards picked earlier stay picked.
        if (card && card->data && std::find(ids.begin(), ids.end(), id) != ids.end()) {
            card->Select(card->data->amount, true);
        }
    }
}

void UIItemSell::Show() {
    UIItemSelection::Show();
    // The total is zeroed before the starting picks are made; the other way round it would wipe
    // out their sum.
    totalSellPrice = 0;
    if (UICurrency* price = uiCurrency.Get()) {
        price->SetData(SoftCurrencyPrice(0));
    }
    SetSelectingItemIds(selectingItemIds);
}

void UIItemSell::Hide() {
    UIItemSelection::Hide();
    totalSellPrice = 0;
    if (UICurrency* price = uiCurrency.Get()) {
        price->SetData(SoftCurrencyPrice(0));
    }
    // Dropped so that the next opening does not start with this one's picks; the ids must be given
    // anew for it.
    selectingItemIds.clear();
}

PlayerItemSort::List UIItemSell::GetAvailableItemList() {
    // The filter setting is read as the list is built, so changing it takes effect at the next
    // Show.
    return SellPreview::AvailableItems(
        [this](const PlayerItem& item) { return UIItemListFilter::Filter(&item, filterSetting); });
}

void UIItemSell::OnSetListItem(UIItem& ui) {
    ui.displayStats = UIItem::DisplayStats::SellPrice;
}

void UIItemSell::SelectItem(UIDataItem& ui) {
    const auto record = RecordOf(ui);
    if (record && record->CanSell()) {
        UIItemSelection::SelectItem(ui);
    } else {
        // A refused card is unpicked first, so Calculate no longer counts it.
        ui.SetSelected(false);
    }
    Calculate();
}

void UIItemSell::DeselectItem(UIDataItem& ui) {
    UIItemSelection::DeselectItem(ui);
    Calculate();
}

void UIItemSell::Calculate() {
    // Summing the whole pick afresh lets picking, dropping and a finished sale share this method.
    totalSellPrice = SellPreview::Of(GetSelectedItems()).totalSellPrice;
    if (UICurrency* price = uiCurrency.Get()) {
        price->SetData(SoftCurrencyPrice(totalSellPrice));
    }
}

void UIItemSell::OnClickSell() {
    if (actions_ == nullptr) {
        return;
    }
    // The screen may be gone when the reply comes, so both callbacks look it up through the Ref.
    Ref<UIItemSell> self(this);
    actions_->SellItems(GetSelectedItemIdAmountPair(),
                        [self](const ItemChanges& changes) {
                            if (UIItemSell* screen = self.Get()) {
                                screen->OnSellSuccess(changes);
                            }
                        },
                        {.now = [self] {
                            if (UIItemSell* screen = self.Get()) {
                                screen->eventSellFail.Invoke();
                            }
                        }});
}

// The event goes out while totalSellPrice and the cards are still those of before the sale.
// Calculate comes last, once ShowChanges has removed the sold cards.
void UIItemSell::OnSellSuccess(const ItemChanges& changes) {
    eventSellSuccess.Invoke();
    if (UIItemList* selected = uiSelectedItemList.Get()) {
        selected->ClearListItems();
    }
    ShowChanges(changes);
    Calculate();
}

} // namespace qelmo
