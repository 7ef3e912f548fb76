/*
 * Fills a list with player cards, one record at a time. The vector overload clears the list and
 * sends each player through the record overload, which gets a card by id, names it if it is new,
 * then hands it the list, the actions and the data. RefillFrom feeds a service answer into the
 * same path. Set namePrefix, actions and onCardMade before filling, because they are read as the
 * cards are filled.
 */
#include "ui/UIPlayerList.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"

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
    // Growth of the list tells a new card from one that was already there, and only a new one is
    // named and hooked. With two cards present, a third gets index 2 and "<namePrefix>.2".
    const bool made = UIEntries().size() > index;
    if (!namePrefix.empty() && made) {
        const std::string name = namePrefix + "." + std::to_string(index);
        card->GetGameObject().SetName(name);
        for (const auto& [button, suffix] : {std::pair{&card->buttonFriendRequest, ".request"},
                                             std::pair{&card->buttonFriendAccept, ".accept"},
                                             std::pair{&card->buttonFriendDecline, ".decline"},
                                             std::pair{&card->buttonFriendDelete, ".delete"}}) {
            if (UiButton* shown = button->Get()) {
                shown->GetGameObject().SetName(name + suffix);
            }
        }
    }
    card->uiPlayerList = this;
    card->actions = actions;
    card->SetData(record);
    // Runs after SetData, so the hook sees a card that already holds its player.
    if (made && onCardMade) {
        onCardMade(*card);
    }
    return card;
}

void UIPlayerList::RefillFrom(ListCall call) {
    if (actions == nullptr) {
        return;
    }
    // The answer may come after the list is gone, so the callback holds a Ref and not a bare this.
    Ref<UIPlayerList> self(this);
    (actions->*call)([self](const std::vector<Player>& players) {
        if (UIPlayerList* list = self.Get()) {
            list->SetListItems(players);
        }
    });
}

} // namespace qelmo
