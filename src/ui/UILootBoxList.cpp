/*
 * Fills a shelf: the old cards go, then each box that passes the id and category checks gets a
 * named card, which the caller may adjust through a callback.
 */
#include "ui/UILootBoxList.hpp"

#include "engine/core/GameObject.hpp"

namespace qelmo {

void UILootBoxList::SetListItems(const std::vector<const LootBox*>& list,
                                 const std::function<void(UILootBox&)>& onSetListItem) {
    ClearListItems();
    for (const LootBox* box : list) {
        if (UILootBox* card = SetListItem(box); card != nullptr && onSetListItem) {
            onSetListItem(*card);
        }
    }
}

UILootBox* UILootBoxList::SetListItem(const LootBox* box) {
    if (box == nullptr || box->Id().empty()) {
        return nullptr;
    }
    if (!ignoreCategory && box->catrgoryNumber != category) {
        return nullptr;
    }
    UILootBox* card = SetListItem(box->Id());
    if (card == nullptr) {
        return nullptr;
    }
    // Named before the data is set, because the card names its own controls after itself.
    card->GetGameObject().SetName(namePrefix + "." + box->Id());
    card->SetData(box);
    return card;
}

} // namespace qelmo
