/*
 * Checks weighted drawing, first on the bare randomizer and then through the stage and loot box
 * methods that draw from their own lists. Entries go in with a weight, and a draw takes its
 * randomness from a RandomSource passed in by the caller. Fixed seeds make the statistical checks
 * repeatable. With pointer results, nullptr stands for drawing nothing.
 */
#include "definitions/WeightedRandomizer.hpp"
#include "definitions/LootBox.hpp"
#include "definitions/Stage.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace qelmo {
namespace {

TEST(WeightedRandomizerTest, FrequenciesFollowTheWeights) {
    WeightedRandomizer<int> randomizer;
    randomizer.Set(1, 1);
    randomizer.Set(2, 1);
    randomizer.Set(3, 2);
    RandomSource random(42);
    std::map<int, int> counts;
    // The weights add up to 4, so value 3 should come up in 2 of 4 draws. With 40,000 draws the
    // standard deviation of that share is about 0.0025, which makes the 0.02 tolerance wide.
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        ++counts[randomizer.TakeOne(random)];
    }
    EXPECT_NEAR(counts[3] / double(draws), 0.5, 0.02);
    EXPECT_NEAR(counts[1] / double(draws), 0.25, 0.02);
    EXPECT_NEAR(counts[2] / double(draws), 0.25, 0.02);
}

TEST(WeightedRandomizerTest, WeightsWhoseTotalPassesTheIntRangeStillFollowTheWeights) {
    WeightedRandomizer<int> randomizer;
    randomizer.Set(1, std::numeric_limits<int>::max());
    randomizer.Set(2, std::numeric_limits<int>::max());
    // The total is 4,294,967,295, which a 32-bit signed sum cannot hold.
    randomizer.Set(3, 1);
    RandomSource random(5);
    std::map<int, int> counts;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        ++counts[randomizer.TakeOne(random)];
    }
    EXPECT_NEAR(counts[1] / double(draws), 0.5, 0.05);
    EXPECT_NEAR(counts[2] / double(draws), 0.5, 0.05);
    // The chance is about one in 4.3 billion per draw, so none is expected in 4,000.
    EXPECT_EQ(counts[3], 0);
}

TEST(WeightedRandomizerTest, ZeroWeightIsNeverDrawnUnlessEveryWeightIsZero) {
    RandomSource random(7);
    auto randomizer = WeightedRandomizer<int>::From({{1, 5}, {2, 0}});
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(randomizer.TakeOne(random), 1);
    }
    // If no entry has weight, one of them is still drawn instead of nothing.
    auto allZero = WeightedRandomizer<int>::From({{1, 0}, {2, 0}});
    const int drawn = allZero.TakeOne(random);
    EXPECT_TRUE(drawn == 1 || drawn == 2);
}

TEST(WeightedRandomizerTest, EmptyTableAndNoResultWeightDrawNothing) {
    RandomSource random(3);
    EXPECT_EQ(WeightedRandomizer<const int*>().TakeOne(random), nullptr);
    EXPECT_EQ(Stage().RandomFoes(random), nullptr);
    EXPECT_EQ(LootBox().RandomReward(random), nullptr);

    const int one = 1;
    WeightedRandomizer<const int*> mostlyNothing;
    mostlyNothing.Set(&one, 1);
    // Nothing competes as if it were an entry of weight 1000 against 1, so about 999 of 1,000
    // draws should be empty.
    mostlyNothing.noResultWeight = 1000;
    int nothing = 0;
    for (int i = 0; i < 1000; ++i) {
        nothing += mostlyNothing.TakeOne(random) == nullptr ? 1 : 0;
    }
    EXPECT_GT(nothing, 950);
}

TEST(WeightedRandomizerTest, StageAndLootBoxDrawTheirOwnEntries) {
    RandomSource random(11);
    Stage stage;
    stage.randomFoes = {StageRandomFoe{{}, 0}, StageRandomFoe{{}, 3}};
    for (int i = 0; i < 100; ++i) {
        // The result is the address of an element in the stage's own vector, so changing that
        // vector can leave it dangling. The zero weight rules out index 0.
        ASSERT_EQ(stage.RandomFoes(random), &stage.randomFoes[1]);
    }
    LootBox box;
    box.lootboxRewards = {LootBoxReward{{}, 2}};
    EXPECT_EQ(box.RandomReward(random), &box.lootboxRewards[0]);
}

} // namespace
} // namespace qelmo
