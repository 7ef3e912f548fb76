/*
 * Fills the list of items to choose from on show, mirrors picks into a second list and empties
 * both on hide. The available list is the source of truth: the read-outs ask it, while the other
 * list is display only. Derived screens supply the items and may change how cards are prepared and
 * picks handled; after a successful action ShowChanges brings the cards in line with the caches.
 */
#include "ui/UIItemSelection.hpp"

#include "player/PlayerCurrency.hpp"
#include "shell/ClientActions.hpp"
#include "ui/UIItem.hpp"
#include "ui/UIItemList.hpp"

#include <algorithm>
#include <limits>

namespace qelmo {

void UIItemSelection::Show() {
    UIBase::Show();
    if (UIItemList* available = uiAvailableItemList.Get()) {
        available->limitSelection = limitSelection;
        // These handlers are virtual, so the member pointers reach the derived screen's overrides.
        // They and the limit are set before the cards are made.
        available->SelectFor(*this, true, &UIItemSelection::SelectItem,
                             &UIItemSelection::DeselectItem);
        available->SetListItems(GetAvailableItemList(), [this](UIItem& ui) { OnSetListItem(ui); });
    }
    if (UIItemList* selected = uiSelectedItemList.Get()) {
        selected->selectable = false;
    }
}

void UIItemSelection::Hide() {
    UIBase::Hide();
    if (UIItemList* available = uiAvailableItemList.Get()) {
        available->ClearListItems();
    }
    if (UIItemList* selected = uiSelectedItemList.Get()) {
        selected->ClearListItems();
    }
}

void UIItemSelection::OnSetListItem(UIItem&) {}

void UIItemSelection::SelectItem(UIDataItem& ui) {
    if (UIItemList* selected = uiSelectedItemList.Get()) {
        // SetListItem makes no card for a missing record, so RecordOf may return null here.
        selected->SetListItem(RecordOf(ui));
    }
}

void UIItemSelection::DeselectItem(UIDataItem& ui) {
    const auto record = RecordOf(ui);
    if (UIItemList* selected = uiSelectedItemList.Get(); selected != nullptr && record) {
        selected->RemoveListItem(record->id);
    }
}

int UIItemSelection::GetSelectedAmount() {
    UIItemList* available = uiAvailableItemList.Get();
    if (available == nullptr) {
        return 0;
    }
    // Called for its effect: it has the list gather its selection before the amount is read.
    available->GetSelectedUIList();
    return available->SelectedAmount();
}

std::vector<std::shared_ptr<PlayerItem>> UIItemSelection::GetSelectedItems() {
    UIItemList* available = uiAvailableItemList.Get();
    return available != nullptr ? available->GetSelectedDataList()
                                : std::vector<std::shared_ptr<PlayerItem>>{};
}

std::vector<std::string> UIItemSelection::GetSelectedItemIds() {
    UIItemList* available = uiAvailableItemList.Get();
    return available != nullptr ? available->GetSelectedIdList() : std::vector<std::string>{};
}

std::map<std::string, int> UIItemSelection::GetSelectedItemIdAmountPair() {
    UIItemList* available = uiAvailableItemList.Get();
    return available != nullptr ? available->GetSelectedItemIdAmountPair()
                                : std::map<std::string, int>{};
}

std::shared_ptr<PlayerCurrency> UIItemSelection::SoftCurrencyPrice(std::int64_t amount) {
    auto price = std::make_shared<PlayerCurrency>();
    if (const auto balance = PlayerCurrency::SoftCurrency()) {
        *price = balance->Clone();
    }
    // The cap only affects what is shown: 3,000,000,000 becomes 2,147,483,647, while callers keep
    // their 64-bit totals.
    price->amount = static_cast<std::int32_t>(
        std::min<std::int64_t>(amount, std::numeric_limits<std::int32_t>::max()));
    return price;
}

std::shared_ptr<PlayerItem> UIItemSelection::RecordOf(UIDataItem& ui) {
    // The handlers receive the base type; a card of another kind gives no record.
    auto* card = dynamic_cast<UIItem*>(&ui);
    return card != nullptr ? card->data : nullptr;
}

void UIItemSelection::ShowChanges(const ItemChanges& changes) {
    UIItemList* available = uiAvailableItemList.Get();
    if (available == nullptr) {
        return;
    }
    for (const std::string& id : changes.changedIds) {
        // Only cards already listed are redrawn; a changed item without a card is not added, and
        // one missing from the cache keeps its old card.
        if (available->Find(id) != nullptr) {
            if (auto cached = PlayerItem::FindData(id)) {
                available->SetListItem(cached);
            }
        }
    }
    // A redrawn card has lost its pick; the list collects its selection anew.
    available->isDirtySelection = true;
    for (const std::string& id : changes.deletedIds) {
        available->RemoveListItem(id);
    }
}

} // namespace qelmo
