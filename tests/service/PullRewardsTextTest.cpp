// The pull history's rewards column: the text written is the one a JSON tree of the same
// rewards gives (what older stores hold), for any id, and it reads back as written.
#include "service/store/PullRewardsText.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

namespace qelmo {
namespace {

std::string AsJsonTree(const std::vector<LootBoxPullReward>& rewards) {
    nlohmann::json array = nlohmann::json::array();
    for (const LootBoxPullReward& reward : rewards) {
        array.push_back({{"dataId", reward.dataId}, {"amount", reward.amount}});
    }
    return array.dump();
}

TEST(PullRewardsTextTest, WritesWhatAJsonTreeWritesAndReadsItBack) {
    const std::vector<std::vector<LootBoxPullReward>> cases = {
        {},
        {{"MAT_ORE", 1}},
        {{"EQUIP_SWORD", 1}, {"MAT_ORE", 10}, {"EQUIP_SWORD", 1}},
        {{"", 0}, {"A", -5}},
        {{"X", std::numeric_limits<std::int32_t>::max()},
         {"Y", std::numeric_limits<std::int32_t>::min()}},
        // Ids a hand-made pack may hold: quotes, backslashes, control characters, accents.
        {{"say \"hi\"", 2}, {"back\\slash", 3}, {"tab\tnew\nline\x01", 4}, {"épée ⚔", 5}},
    };
    for (const auto& rewards : cases) {
        const std::string text = PullRewardsText::Write(rewards);
        SCOPED_TRACE(text);
        EXPECT_EQ(text, AsJsonTree(rewards));
        const std::vector<LootBoxPullReward> read = PullRewardsText::Read(text);
        ASSERT_EQ(read.size(), rewards.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].dataId, rewards[i].dataId);
            EXPECT_EQ(read[i].amount, rewards[i].amount);
        }
    }
}

} // namespace
} // namespace qelmo
