// The list of helpers the player may take into a stage: refilled from the service each time
// it is switched on; a failed refresh shows the error and keeps the old cards.
#pragma once

#include "ui/UIPlayerList.hpp"

namespace qelmo {

class UIHelperList : public UIPlayerList {
public:
    void RefreshList();

protected:
    void OnEnable() override { RefreshList(); }
};

} // namespace qelmo
