// A selectable list of player cards (helpers, friends). Filling it destroys the old cards,
// so a refill loses the selection. Each card is renamed "<namePrefix>.<index>" in list
// order, its stable name.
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

    void SetListItems(const std::vector<Player>& list,
                      const std::function<void(UIPlayer&)>& onSetListItem = {});
    UIPlayer* SetListItem(const std::shared_ptr<Player>& record);
    using UIDataItemList::SetListItem;
};

} // namespace qelmo
