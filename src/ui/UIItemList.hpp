// The selectable list of item cards, whose selection is a selection of amounts: besides the
// selected cards, records and ids it keeps each selected card's amount by item id, which is
// what level-up, evolve and sell requests are made from. Filling the list destroys the old
// cards first; cards are never reused across fillings.
#pragma once

#include "ui/UIDataItemList.hpp"
#include "ui/UIItem.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qelmo {

class UIItemList : public UIDataItemList<UIItem, std::shared_ptr<PlayerItem>> {
public:
    using Record = std::shared_ptr<PlayerItem>;

    std::map<std::string, int> selectedItemIdAmountPair;
    /// Each card's object is renamed "<namePrefix>.<item id>" (its stable name) when made;
    /// empty: cards keep the template's name.
    std::string namePrefix;

    void SetListItems(const std::vector<Record>& list,
                      const std::function<void(UIItem&)>& onSetListItem = {});
    /// Copies of plain records.
    void SetListItems(const std::vector<PlayerItem>& list,
                      const std::function<void(UIItem&)>& onSetListItem = {});
    /// The card for the record (made or reused) holding it; none for a missing record or
    /// an empty id.
    UIItem* SetListItem(const Record& record);
    using UIDataItemList::SetListItem;

    const std::map<std::string, int>& GetSelectedItemIdAmountPair();
    std::vector<UIItem*> GetSelectedUIList(const std::string& dataId);
    std::vector<Record> GetSelectedDataList(const std::string& dataId);
    using UIDataItemList::GetSelectedDataList;
    using UIDataItemList::GetSelectedUIList;
    bool ContainsItemWithDataId(const std::string& dataId);

protected:
    void MakeSelectedList(const std::string& id, UIItem& entry) override;
    void ClearSelectedLists() override;
};

} // namespace qelmo
