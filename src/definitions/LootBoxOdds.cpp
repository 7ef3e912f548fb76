#include "definitions/LootBoxOdds.hpp"

#include "definitions/BaseItem.hpp"

#include <algorithm>
#include <numeric>

namespace qelmo {

namespace {

constexpr std::int64_t kHundredthsInAll = 10000;

/// For each reward, how many of the equally likely rolls the draw gives it. The draw rolls
/// r in [0, total) (only 0 when the total is not positive), walks the rewards by ascending
/// weight (a stable order, so equal weights keep their list order) and takes the first whose
/// weight is above what is left of r; a walk that takes nothing gives the last one walked.
std::vector<std::int64_t> DrawsPerReward(const std::vector<LootBoxReward>& rewards,
                                         std::int64_t& rolls) {
    std::vector<std::size_t> walk(rewards.size());
    std::iota(walk.begin(), walk.end(), std::size_t{0});
    std::stable_sort(walk.begin(), walk.end(), [&](std::size_t a, std::size_t b) {
        return rewards[a].randomWeight < rewards[b].randomWeight;
    });
    std::int64_t total = 0;
    for (const LootBoxReward& reward : rewards) {
        total += reward.randomWeight;
    }
    rolls = total > 0 ? total : 1;
    std::vector<std::int64_t> draws(rewards.size(), 0);
    // A reward at walk step i takes the rolls r with r >= every earlier running sum and
    // r < its own running sum plus its weight.
    std::int64_t runningSum = 0;
    std::int64_t lowest = 0;
    std::int64_t taken = 0;
    for (const std::size_t index : walk) {
        lowest = std::max(lowest, runningSum);
        const std::int64_t highest = std::min(rolls, runningSum + rewards[index].randomWeight);
        draws[index] = std::max<std::int64_t>(0, highest - lowest);
        taken += draws[index];
        runningSum += rewards[index].randomWeight;
    }
    draws[walk.back()] += rolls - taken;
    return draws;
}

std::string PercentOfHundredths(std::int32_t hundredths) {
    const std::string fraction = std::to_string(hundredths % 100);
    return std::to_string(hundredths / 100) + "." + (fraction.size() < 2 ? "0" : "") + fraction +
           "%";
}

} // namespace

std::string LootBoxRewardChance::PercentText() const {
    return PercentOfHundredths(hundredths);
}

std::string LootBoxTierChance::PercentText() const {
    return PercentOfHundredths(hundredths);
}

std::vector<LootBoxTierChance>
LootBoxOdds::ByTier(const std::vector<LootBoxRewardChance>& chances) {
    std::vector<LootBoxTierChance> tiers;
    for (const LootBoxRewardChance& chance : chances) {
        const BaseItem* item = chance.reward != nullptr ? chance.reward->rewardItem.item : nullptr;
        const ItemTier* tier = item != nullptr ? item->itemTier : nullptr;
        const bool givesItem = item != nullptr;
        auto found = std::find_if(tiers.begin(), tiers.end(), [&](const LootBoxTierChance& entry) {
            return entry.tier == tier && entry.givesItem == givesItem;
        });
        if (found == tiers.end()) {
            tiers.push_back({tier, givesItem, chance.hundredths});
        } else {
            found->hundredths += chance.hundredths;
        }
    }
    // Rarities by sort weight, then the unranked items, then nothing.
    const auto rank = [](const LootBoxTierChance& entry) {
        return entry.tier != nullptr ? std::int32_t{entry.tier->sortWeight}
                                     : (entry.givesItem ? 1 << 17 : 1 << 18);
    };
    std::stable_sort(
        tiers.begin(), tiers.end(),
        [&](const LootBoxTierChance& a, const LootBoxTierChance& b) { return rank(a) < rank(b); });
    return tiers;
}

std::vector<LootBoxRewardChance> LootBoxOdds::Of(const LootBox& lootBox) {
    const auto& rewards = lootBox.lootboxRewards;
    if (rewards.empty()) {
        return {};
    }
    std::int64_t rolls = 1;
    const std::vector<std::int64_t> draws = DrawsPerReward(rewards, rolls);
    std::vector<LootBoxRewardChance> chances(rewards.size());
    std::vector<std::int64_t> cutOff(rewards.size());
    std::int64_t shown = 0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const std::int64_t scaled = draws[i] * kHundredthsInAll;
        chances[i] = {&rewards[i], draws[i], rolls, static_cast<std::int32_t>(scaled / rolls)};
        cutOff[i] = scaled % rolls;
        shown += chances[i].hundredths;
    }
    std::vector<std::size_t> byLoss(rewards.size());
    std::iota(byLoss.begin(), byLoss.end(), std::size_t{0});
    std::stable_sort(byLoss.begin(), byLoss.end(),
                     [&](std::size_t a, std::size_t b) { return cutOff[a] > cutOff[b]; });
    // Fewer hundredths are missing than there are rewards, since each lost less than one.
    for (std::int64_t missing = kHundredthsInAll - shown, k = 0; missing > 0; --missing, ++k) {
        ++chances[byLoss[static_cast<std::size_t>(k)]].hundredths;
    }
    return chances;
}

} // namespace qelmo
