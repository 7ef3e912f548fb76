#include "ui/UIFriendRequestList.hpp"

#include "shell/ClientActions.hpp"

namespace qelmo {

void UIFriendRequestList::RefreshList() {
    RefillFrom(&ClientActions::FriendRequestList);
}

} // namespace qelmo
