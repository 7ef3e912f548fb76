// A loot box: its purchase options, which currency pays, and the weighted reward pool.
#pragma once

#include "definitions/BaseGameData.hpp"
#include "definitions/ItemAmount.hpp"

#include <cstdint>
#include <vector>

namespace qelmo {

class RandomSource;

enum class LootBoxRequirementType : std::int16_t {
    RequireSoftCurrency = 0,
    RequireHardCurrency = 1
};

struct LootBoxPack {
    /// Rewards drawn by one purchase.
    int openAmount = 1;
    int price = 0;

    std::string ToJson() const;
};

struct LootBoxReward {
    ItemAmount rewardItem;
    int randomWeight = 0;

    const std::string& Id() const { return rewardItem.Id(); }
    int Amount() const { return rewardItem.item != nullptr ? rewardItem.amount : 0; }
    /// Empty text when there is no reward item or its amount is not positive.
    std::string ToJson() const;
};

class LootBox final : public BaseGameData {
public:
    std::string icon;
    float iconScale = 1;
    float moveIconY = 0;
    /// The loot box screen tab that lists the box.
    int catrgoryNumber = 0;
    LootBoxRequirementType requirementType = LootBoxRequirementType::RequireSoftCurrency;
    std::vector<LootBoxPack> lootboxPacks;
    std::vector<LootBoxReward> lootboxRewards;

    /// One reward drawn by weight, or null when the pool is empty.
    const LootBoxReward* RandomReward(RandomSource& random) const;
    std::string ToJson() const;
};

} // namespace qelmo
