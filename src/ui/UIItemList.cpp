/*
 * Fills the list with item cards and reads the selection back as cards, records or amounts. Both
 * SetListItems overloads end in SetListItem, which names a card and gives it its record. The
 * amounts live in selectedItemIdAmountPair, which the two overrides keep in step with the base
 * class's selection lists as those are cleared and rebuilt.
 */
#include "ui/UIItemList.hpp"

#include "definitions/BaseItem.hpp"
#include "engine/core/GameObject.hpp"

namespace qelmo {

void UIItemList::SetListItems(const std::vector<Record>& list,
                              const std::function<void(UIItem&)>& onSetListItem) {
    ClearListItems();
    for (const Record& record : list) {
        UIItem* card = SetListItem(record);
        if (card != nullptr && onSetListItem) {
            // Runs after the card has its record, so the callback can read the record and adjust
            // how it is shown.
            onSetListItem(*card);
        }
    }
}

// Each card gets its own copy, so a change to a card's record does not reach the caller's vector.
void UIItemList::SetListItems(const std::vector<PlayerItem>& list,
                              const std::function<void(UIItem&)>& onSetListItem) {
    std::vector<Record> records;
    records.reserve(list.size());
    for (const PlayerItem& item : list) {
        records.push_back(std::make_shared<PlayerItem>(item));
    }
    SetListItems(records, onSetListItem);
}

UIItem* UIItemList::SetListItem(const Record& record) {
    if (!record || record->id.empty()) {
        return nullptr;
    }
    UIItem* card = SetListItem(record->id);
    if (card == nullptr) {
        return nullptr;
    }
    // With the prefix "bag" and the id "a1", the object is named "bag.a1".
    if (!namePrefix.empty()) {
        card->GetGameObject().SetName(namePrefix + "." + record->id);
    }
    card->SetData(record);
    return card;
}

void UIItemList::MakeSelectedList(const std::string& id, UIItem& entry) {
    UIDataItemList::MakeSelectedList(id, entry);
    selectedItemIdAmountPair[id] = entry.SelectedAmount();
}

void UIItemList::ClearSelectedLists() {
    UIDataItemList::ClearSelectedLists();
    selectedItemIdAmountPair.clear();
}

// Rebuilds the selection before answering, so the amounts are those on the cards now. The
// reference is to the member itself and changes with the next rebuild; copy it to keep it.
const std::map<std::string, int>& UIItemList::GetSelectedItemIdAmountPair() {
    MakeSelectedLists();
    return selectedItemIdAmountPair;
}

namespace {

bool HasDataId(const PlayerItem* item, const std::string& dataId) {
    // A record whose definition cannot be found does not match, even if its id is equal.
    return item != nullptr && item->ItemData() != nullptr && item->dataId == dataId;
}

} // namespace

std::vector<UIItem*> UIItemList::GetSelectedUIList(const std::string& dataId) {
    std::vector<UIItem*> found;
    for (UIItem* card : GetSelectedUIList()) {
        if (HasDataId(card->data.get(), dataId)) {
            found.push_back(card);
        }
    }
    return found;
}

std::vector<UIItemList::Record> UIItemList::GetSelectedDataList(const std::string& dataId) {
    std::vector<Record> found;
    for (const Record& record : GetSelectedDataList()) {
        if (HasDataId(record.get(), dataId)) {
            found.push_back(record);
        }
    }
    return found;
}

bool UIItemList::ContainsItemWithDataId(const std::string& dataId) {
    return !GetSelectedDataList(dataId).empty();
}

} // namespace qelmo
