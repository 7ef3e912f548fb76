// The player's friends: refilled from the service each time the list is switched on;
// a failed refresh shows the error and keeps the old cards.
#pragma once

#include "ui/UIPlayerList.hpp"

namespace qelmo {

class UIFriendList : public UIPlayerList {
public:
    void RefreshList();

protected:
    void OnEnable() override { RefreshList(); }
};

} // namespace qelmo
