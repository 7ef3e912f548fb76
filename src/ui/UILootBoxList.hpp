// A shop shelf: the loot box cards of one category (or of every category), in the order
// given, each card named "<namePrefix>.<box id>".
#pragma once

#include "ui/UIDataItemList.hpp"
#include "ui/UILootBox.hpp"

#include <functional>
#include <string>
#include <vector>

namespace qelmo {

class UILootBoxList : public UIDataItemList<UILootBox, const LootBox*> {
public:
    int category = 0;
    bool ignoreCategory = false;
    std::string namePrefix = "shop.box";

    /// Destroys every card, then makes one per box of the shelf's category, in order.
    void SetListItems(const std::vector<const LootBox*>& list,
                      const std::function<void(UILootBox&)>& onSetListItem = {});
    /// The card for the box (made or reused); none for a missing box, an empty id or a box
    /// of another category.
    UILootBox* SetListItem(const LootBox* box);
    using UIDataItemList::SetListItem;
};

} // namespace qelmo
