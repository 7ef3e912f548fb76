/*
 * Draws a reward from a loot box by weight and exports the box with its packs and rewards as
 * nested JSON.
 */
#include "definitions/LootBox.hpp"

#include "definitions/JsonText.hpp"
#include "definitions/WeightedRandomizer.hpp"

namespace qelmo {

std::string LootBoxPack::ToJson() const {
    return JsonText::ObjectWriter().Int("openAmount", openAmount).Int("price", price).Finish();
}

std::string LootBoxReward::ToJson() const {
    if (Id().empty() || rewardItem.amount <= 0) {
        return {};
    }
    return JsonText::ObjectWriter()
        .Text("id", Id())
        .Int("amount", Amount())
        .Int("randomWeight", randomWeight)
        .Finish();
}

// LootBoxOdds works out its chances with its own model of this draw, so a change here must be
// matched there.
const LootBoxReward* LootBox::RandomReward(RandomSource& random) const {
    WeightedRandomizer<const LootBoxReward*> randomizer;
    for (const LootBoxReward& reward : lootboxRewards) {
        // Keyed by address, so two rewards naming the same item stay separate. The pointer
        // returned leads into lootboxRewards and lasts until that list changes.
        randomizer.Set(&reward, reward.randomWeight);
    }
    return randomizer.TakeOne(random);
}

std::string LootBox::ToJson() const {
    std::vector<std::string> packs;
    packs.reserve(lootboxPacks.size());
    for (const LootBoxPack& pack : lootboxPacks) {
        packs.push_back(pack.ToJson());
    }
    std::vector<std::string> rewards;
    rewards.reserve(lootboxRewards.size());
    for (const LootBoxReward& reward : lootboxRewards) {
        // A reward with nothing to give yields empty text, which Array leaves out.
        rewards.push_back(reward.ToJson());
    }
    return JsonText::ObjectWriter()
        .Text("id", Id())
        .Int("requirementType", static_cast<int>(requirementType))
        .Raw("lootboxPacks", JsonText::Array(packs))
        .Raw("lootboxRewards", JsonText::Array(rewards))
        .Finish();
}

} // namespace qelmo
