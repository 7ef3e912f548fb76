#include "ui/UIPlayerList.hpp"

#include "engine/core/GameObject.hpp"

namespace qelmo {

void UIPlayerList::SetListItems(const std::vector<Player>& list,
                                const std::function<void(UIPlayer&)>& onSetListItem) {
    ClearListItems();
    for (const Player& player : list) {
        UIPlayer* card = SetListItem(std::make_shared<Player>(player));
        if (card != nullptr && onSetListItem) {
            onSetListItem(*card);
        }
    }
}

UIPlayer* UIPlayerList::SetListItem(const std::shared_ptr<Player>& record) {
    if (!record || record->id.empty()) {
        return nullptr;
    }
    const std::size_t index = UIEntries().size();
    UIPlayer* card = SetListItem(record->id);
    if (card == nullptr) {
        return nullptr;
    }
    if (!namePrefix.empty() && UIEntries().size() > index) {
        card->GetGameObject().SetName(namePrefix + "." + std::to_string(index));
    }
    card->uiPlayerList = this;
    card->SetData(record);
    return card;
}

} // namespace qelmo
