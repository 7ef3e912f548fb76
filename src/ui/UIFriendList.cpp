#include "ui/UIFriendList.hpp"

#include "shell/ClientActions.hpp"

namespace qelmo {

void UIFriendList::RefreshList() {
    RefillFrom(&ClientActions::FriendList);
}

} // namespace qelmo
