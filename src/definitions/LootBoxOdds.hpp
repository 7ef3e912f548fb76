// The exact chance of each reward of a loot box, worked out from the same weighted draw the
// service makes, and shown as percentages with two decimals that always add up to 100.00.
//
// Rounding: every chance is first cut down to whole hundredths of a percent; the hundredths
// still missing from 100.00 then go one each to the rewards that lost the most in that cut
// (the earlier reward in the box's list wins a tie). So no shown figure is more than 0.01
// away from its exact chance, and the figures of a box always add up to exactly 100.00. A
// reward with a positive but tiny chance may therefore show 0.00%; its exact chance is kept
// beside the shown figure.
//
// The chance of each rarity is the sum of its rewards' shown figures, so the rarities add up
// to 100.00 as well and never disagree with the rows under them.
#pragma once

#include "definitions/ItemTier.hpp"
#include "definitions/LootBox.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace qelmo {

struct LootBoxRewardChance {
    const LootBoxReward* reward = nullptr;
    /// Out of `outOf` equally likely draws, how many give this reward.
    std::int64_t draws = 0;
    std::int64_t outOf = 1;
    /// The shown figure, in hundredths of a percent (0 to 10000).
    std::int32_t hundredths = 0;

    double ExactChance() const { return static_cast<double>(draws) / static_cast<double>(outOf); }
    /// "12.34%".
    std::string PercentText() const;
};

/// The chance of drawing any reward of one rarity.
struct LootBoxTierChance {
    /// Null for items without a rarity and for the rewards that give nothing.
    const ItemTier* tier = nullptr;
    bool givesItem = true;
    std::int32_t hundredths = 0;

    std::string PercentText() const;
};

class LootBoxOdds {
public:
    /// One entry per reward of the box, in the box's order; empty for a box without rewards.
    static std::vector<LootBoxRewardChance> Of(const LootBox& lootBox);
    /// One entry per rarity among the rewards, commonest tier first (by the tiers' sort
    /// weight, then as they first come), then the items without a rarity, then the rewards
    /// that give nothing.
    static std::vector<LootBoxTierChance> ByTier(const std::vector<LootBoxRewardChance>& chances);
};

} // namespace qelmo
