// A selectable list of player cards (helpers, friends). Filling it destroys the old cards,
// so a refill loses the selection. Each card is renamed "<namePrefix>.<index>" in list
// order, its stable name, and its friend buttons "<namePrefix>.<index>.request" (".accept",
// ".decline", ".delete").
#pragma once

#include "ui/UIDataItemList.hpp"
#include "ui/UIPlayer.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelmo {

class UIPlayerList : public UIDataItemList<UIPlayer, std::shared_ptr<Player>> {
public:
    std::string namePrefix;
    /// How the list and its cards reach the service; set by the screen that owns the list.
    ClientActions* actions = nullptr;
    /// Run on each card the list fills (the screen that owns the list hooks its events here).
    std::function<void(UIPlayer&)> onCardMade;

    void SetListItems(const std::vector<Player>& list,
                      const std::function<void(UIPlayer&)>& onSetListItem = {});
    UIPlayer* SetListItem(const std::shared_ptr<Player>& record);
    using UIDataItemList::SetListItem;

protected:
    using ListCall = void (ClientActions::*)(ClientActions::Then<std::vector<Player>>);
    /// Refills the list from one of the service's player lists; a failure shows the error
    /// and keeps the old cards.
    void RefillFrom(ListCall call);
};

} // namespace qelmo
