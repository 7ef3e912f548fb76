// The signed-in player's cached item records that pass a test, as the lists of the
// management screens start from them (in cache order; the screens sort them).
#pragma once

#include "player/PlayerItemSort.hpp"

#include <functional>

namespace qelmo {

inline PlayerItemSort::List OwnedItems(const std::function<bool(const PlayerItem&)>& keep) {
    PlayerItemSort::List items;
    for (const auto& [id, item] : PlayerItem::DataMap()) {
        if (item->playerId == BasePlayerData::CurrentPlayerId() && keep(*item)) {
            items.push_back(item);
        }
    }
    return items;
}

} // namespace qelmo
