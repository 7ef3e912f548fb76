// What the game instance needs of the panel that lists items the player just received.
#pragma once

#include "player/PlayerItem.hpp"

#include <vector>

namespace qelmo {

class IRewardItemsDialog {
public:
    virtual ~IRewardItemsDialog() = default;

    /// Replaces the listed cards with one per record, in order.
    virtual void SetListItems(const std::vector<PlayerItem>& items) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace qelmo
