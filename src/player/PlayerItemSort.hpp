// Orders lists of owned items for the screens: items in use (in a formation or worn) first,
// then the rest; within each group the higher value first. The order of equal values is
// not fixed. Absent entries come first.
#pragma once

#include "player/PlayerItem.hpp"

#include <memory>
#include <vector>

namespace qelmo {

struct PlayerItemSort {
    using List = std::vector<std::shared_ptr<PlayerItem>>;

    static void SortLevel(List& items);
    static void SortSellPrice(List& items);
    static void SortRewardExp(List& items);
    static void SortHp(List& items);
    static void SortPAtk(List& items);
    static void SortPDef(List& items);
    static void SortMAtk(List& items);
    static void SortMDef(List& items);
    static void SortSpd(List& items);
    static void SortEva(List& items);
    static void SortAcc(List& items);
};

} // namespace qelmo
