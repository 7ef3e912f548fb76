/*
 * Turns loot box rewards into JSON array text and back, skipping on reading the entries that do
 * not fit.
 */
#include "service/store/PullRewardsText.hpp"

#include <nlohmann/json.hpp>

namespace qelmo::PullRewardsText {

std::string Write(const std::vector<LootBoxPullReward>& rewards) {
    nlohmann::json array = nlohmann::json::array();
    for (const LootBoxPullReward& reward : rewards) {
        array.push_back({{"dataId", reward.dataId}, {"amount", reward.amount}});
    }
    return array.dump();
}

std::vector<LootBoxPullReward> Read(const std::string& text) {
    // With exceptions off, broken text parses to a discarded value, which is no array and so gives
    // an empty list.
    const nlohmann::json array = nlohmann::json::parse(text, nullptr, false);
    std::vector<LootBoxPullReward> rewards;
    if (!array.is_array()) {
        return rewards;
    }
    for (const nlohmann::json& entry : array) {
        // Presence is tested before each lookup, because operator[] on a const object requires an
        // existing key.
        if (!entry.is_object() || !entry.contains("dataId") || !entry["dataId"].is_string() ||
            !entry.contains("amount") || !entry["amount"].is_number_integer()) {
            continue;
        }
        rewards.push_back(
            {entry["dataId"].get<std::string>(), entry["amount"].get<std::int32_t>()});
    }
    return rewards;
}

} // namespace qelmo::PullRewardsText
