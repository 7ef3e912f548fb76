// The level-dependent rules shared by all items of one rarity: the level cap and the
// experience, price and reward tables.
#pragma once

#include "definitions/BaseGameData.hpp"
#include "definitions/Int32Attribute.hpp"

#include <cstdint>

namespace qelmo {

class ItemTier final : public BaseGameData {
public:
    std::string icon;
    int maxLevel = 0;
    Int32Attribute expTable;
    Int32Attribute sellPriceTable;
    Int32Attribute levelUpPriceTable;
    Int32Attribute rewardExpTable;
    int evolvePrice = 0;
    std::uint16_t sortWeight = 0;

    std::string ToJson() const;
};

} // namespace qelmo
