// Loot box odds: the shown percentages against the weights (exact chances, the rounding that
// keeps their sum at 100.00, the cases the draw treats specially), and against many seeded
// draws of the box itself.
#include "definitions/LootBoxOdds.hpp"
#include "definitions/BaseItem.hpp"
#include "platform/RandomSource.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace qelmo {
namespace {

LootBox BoxWithWeights(const std::vector<int>& weights) {
    LootBox box;
    for (const int weight : weights) {
        box.lootboxRewards.push_back(LootBoxReward{{}, weight});
    }
    return box;
}

std::vector<std::string> ShownFigures(const LootBox& box) {
    std::vector<std::string> texts;
    for (const LootBoxRewardChance& chance : LootBoxOdds::Of(box)) {
        texts.push_back(chance.PercentText());
    }
    return texts;
}

TEST(LootBoxOddsTest, ShownFiguresFollowTheWeightsAndAddUpToAHundred) {
    struct Case {
        std::vector<int> weights;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {{1, 1, 8}, {"10.00%", "10.00%", "80.00%"}},
        {{5}, {"100.00%"}},
        // The hundredths lost by cutting down go to the biggest losses, earlier first.
        {{1, 1, 1}, {"33.34%", "33.33%", "33.33%"}},
        {{1, 1, 1, 1, 1, 1, 1},
         {"14.29%", "14.29%", "14.29%", "14.29%", "14.28%", "14.28%", "14.28%"}},
        {{2, 1}, {"66.67%", "33.33%"}},
        {{1, 2, 3}, {"16.67%", "33.33%", "50.00%"}},
        // A tiny chance shows as 0.00% rather than pushing the sum past 100.
        {{1, 9999999}, {"0.00%", "100.00%"}},
        // A reward of weight 0 is never drawn while another has weight.
        {{0, 3, 1}, {"0.00%", "75.00%", "25.00%"}},
        // With every weight 0 the draw always ends on the last reward it walks.
        {{0, 0, 0}, {"0.00%", "0.00%", "100.00%"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownFigures(BoxWithWeights(c.weights)), c.shown)
            << ::testing::PrintToString(c.weights);
    }
    EXPECT_TRUE(LootBoxOdds::Of(LootBox()).empty());
}

TEST(LootBoxOddsTest, EveryBoxShowsExactlyAHundredAndNoFigureStraysAHundredthFromItsChance) {
    RandomSource random(11);
    for (int box = 0; box < 500; ++box) {
        std::vector<int> weights(static_cast<std::size_t>(random.Range(1, 12)));
        for (int& weight : weights) {
            weight = random.Range(0, 1000);
        }
        const auto chances = LootBoxOdds::Of(BoxWithWeights(weights));
        const int total = std::accumulate(weights.begin(), weights.end(), 0);
        std::int32_t shown = 0;
        for (std::size_t i = 0; i < chances.size(); ++i) {
            shown += chances[i].hundredths;
            if (total > 0) {
                EXPECT_DOUBLE_EQ(chances[i].ExactChance(), weights[i] / double(total));
            }
            EXPECT_LT(std::abs(chances[i].hundredths - chances[i].ExactChance() * 10000), 1.0);
        }
        EXPECT_EQ(shown, 10000) << ::testing::PrintToString(weights);
    }
}

TEST(LootBoxOddsTest, SeededDrawsOfTheBoxLandWithinSamplingErrorOfTheShownChances) {
    const std::vector<std::vector<int>> pools = {{1, 1, 8}, {50, 30, 15, 4, 1}, {0, 7, 7, 0, 2}};
    for (const auto& weights : pools) {
        const LootBox box = BoxWithWeights(weights);
        const auto chances = LootBoxOdds::Of(box);
        std::vector<int> counts(weights.size(), 0);
        RandomSource random(2024);
        const int draws = 100000;
        for (int i = 0; i < draws; ++i) {
            ++counts[static_cast<std::size_t>(box.RandomReward(random) -
                                              box.lootboxRewards.data())];
        }
        for (std::size_t i = 0; i < weights.size(); ++i) {
            const double p = chances[i].ExactChance();
            // Five standard deviations: a sound draw fails this about once in two million.
            const double allowed = 5 * std::sqrt(draws * p * (1 - p)) + 0.5;
            EXPECT_NEAR(counts[i], draws * p, allowed)
                << "reward " << i << " of " << ::testing::PrintToString(weights);
        }
    }
}

TEST(LootBoxOddsTest, RarityTotalsAddTheShownRowsCommonestFirstThenUnrankedThenNothing) {
    ItemTier common, rare;
    common.sortWeight = 1;
    rare.sortWeight = 2;
    Item sword, ring, shield, ore;
    sword.itemTier = &rare;
    ring.itemTier = &common;
    shield.itemTier = &rare;
    LootBox box;
    // Weights 1 each of 7: the rows show 14.29 four times and 14.28 three times.
    const std::vector<const BaseItem*> items{&sword, &ring, &shield, &ore, &ore, nullptr, &ring};
    for (const BaseItem* item : items) {
        LootBoxReward reward{{}, 1};
        reward.rewardItem.item = item;
        box.lootboxRewards.push_back(reward);
    }
    const auto tiers = LootBoxOdds::ByTier(LootBoxOdds::Of(box));

    ASSERT_EQ(tiers.size(), 4u);
    EXPECT_EQ(tiers[0].tier, &common);
    EXPECT_EQ(tiers[0].PercentText(), "28.57%");
    EXPECT_EQ(tiers[1].tier, &rare);
    EXPECT_EQ(tiers[1].PercentText(), "28.58%");
    EXPECT_EQ(tiers[2].tier, nullptr);
    EXPECT_TRUE(tiers[2].givesItem);
    EXPECT_EQ(tiers[2].PercentText(), "28.57%");
    EXPECT_FALSE(tiers[3].givesItem);
    EXPECT_EQ(tiers[3].PercentText(), "14.28%");
    std::int32_t sum = 0;
    for (const LootBoxTierChance& tier : tiers) {
        sum += tier.hundredths;
    }
    EXPECT_EQ(sum, 10000);
    EXPECT_TRUE(LootBoxOdds::ByTier({}).empty());
}

} // namespace
} // namespace qelmo
