/*
 * Fills the player cards from the service's friend request list.
 */
#include "ui/UIFriendRequestList.hpp"

#include "service/BaseGameService.hpp"

namespace qelmo {

void UIFriendRequestList::RefreshList() {
    RefillFrom(&BaseGameService::GetFriendRequestList);
}

} // namespace qelmo
