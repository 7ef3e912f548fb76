#include "ui/UIItemSell.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"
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
    const float columns = 4;
    const float width = columns * theme.itemCardSize.x + (columns - 1) * theme.spacing;
    RectLayout items = RectLayout::Stretch();
    items.anchorMax.x = 0.0f;
    items.pivot = {0.0f, 0.5f};
    items.sizeDelta.x = width;
    screen.uiAvailableItemList =
        UIScreenFrame::CardGrid(body, "sell.item", items, static_cast<int>(columns), controls);
    const float x = width + 2 * theme.padding;
    controls.TextLabel(body, "sell.total.label",
                       UIControls::TopLeft({x, 0}, {theme.itemCardSize.x, theme.smallSize * 1.6f}),
                       ScreenText::TOTAL, theme.smallSize);
    screen.uiCurrency =
        UICurrency::Create(body, "sell.total",
                           UIControls::TopLeft({x, theme.smallSize * 1.6f},
                                               {theme.itemCardSize.x, theme.smallButtonSize.y}),
                           controls, UIIcon::Gold, theme.gold);
    UiButton& button = controls.TextButton(
        body, "sell.action",
        UIControls::TopLeft({x, theme.smallSize * 1.6f + theme.smallButtonSize.y + theme.spacing},
                            {theme.itemCardSize.x, theme.buttonSize.y}),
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
    selectingItemIds = ids;
    UIItemList* available = uiAvailableItemList.Get();
    if (ids.empty() || available == nullptr) {
        return;
    }
    for (const auto& [id, card] : available->UIEntries()) {
        if (card && card->data && std::find(ids.begin(), ids.end(), id) != ids.end()) {
            card->Select(card->data->amount, true);
        }
    }
}

void UIItemSell::Show() {
    UIItemSelection::Show();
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
    selectingItemIds.clear();
}

PlayerItemSort::List UIItemSell::GetAvailableItemList() {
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
        ui.SetSelected(false);
    }
    Calculate();
}

void UIItemSell::DeselectItem(UIDataItem& ui) {
    UIItemSelection::DeselectItem(ui);
    Calculate();
}

void UIItemSell::Calculate() {
    totalSellPrice = SellPreview::Of(GetSelectedItems()).totalSellPrice;
    if (UICurrency* price = uiCurrency.Get()) {
        price->SetData(SoftCurrencyPrice(totalSellPrice));
    }
}

void UIItemSell::OnClickSell() {
    if (actions_ == nullptr) {
        return;
    }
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

void UIItemSell::OnSellSuccess(const ItemChanges& changes) {
    eventSellSuccess.Invoke();
    if (UIItemList* selected = uiSelectedItemList.Get()) {
        selected->ClearListItems();
    }
    ShowChanges(changes);
    Calculate();
}

} // namespace qelmo
