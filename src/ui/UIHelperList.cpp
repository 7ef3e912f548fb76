#include "ui/UIHelperList.hpp"

#include "shell/ClientActions.hpp"

namespace qelmo {

void UIHelperList::RefreshList() {
    RefillFrom(&ClientActions::HelperList);
}

} // namespace qelmo
