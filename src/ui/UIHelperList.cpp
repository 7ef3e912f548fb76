/*
 * Fills the player cards from the service's helper list request.
 */
#include "ui/UIHelperList.hpp"

#include "service/BaseGameService.hpp"

namespace qelmo {

void UIHelperList::RefreshList() {
    RefillFrom(&BaseGameService::GetHelperList);
}

} // namespace qelmo
