// What a sale will pay, worked out on the client before the service is asked: the items
// that may be sold and the gold the picked stacks bring (whole stacks, as the sell screen
// picks them), by the service's own sale rule.
#pragma once

#include "player/PlayerItem.hpp"
#include "player/PlayerItemSort.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace qelmo {

struct SellPreview {
    /// The player's items that pass the screen's filter and may be sold, dearest first.
    static PlayerItemSort::List
    AvailableItems(const std::function<bool(const PlayerItem&)>& filter);

    /// The preview for selling the whole of each selected stack; stacks that may not be
    /// sold bring nothing and are left out of the request.
    static SellPreview Of(const PlayerItemSort::List& selected);

    std::int64_t totalSellPrice = 0;             // soft currency
    std::map<std::string, std::int32_t> request; // item id to units, for the service
};

} // namespace qelmo
