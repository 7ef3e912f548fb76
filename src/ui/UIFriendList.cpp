/*
 * Fills the player cards from the service's friend list request.
 */
#include "ui/UIFriendList.hpp"

#include "service/BaseGameService.hpp"

namespace qelmo {

void UIFriendList::RefreshList() {
    RefillFrom(&BaseGameService::GetFriendList);
}

} // namespace qelmo
