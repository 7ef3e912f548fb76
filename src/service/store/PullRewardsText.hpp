// The rewards of one loot box opening as they are stored in the pull history's `rewards`
// column: a JSON array of {"dataId": ..., "amount": ...}. Internal to the SQLite service.
#pragma once

#include "player/PlayerLootBoxPull.hpp"

#include <string>
#include <vector>

namespace qelmo::PullRewardsText {

std::string Write(const std::vector<LootBoxPullReward>& rewards);
/// The rewards of a stored text; a text that is not such an array (a hand-edited store)
/// reads as the entries that are well formed, so one bad row never hides the history.
std::vector<LootBoxPullReward> Read(const std::string& text);

} // namespace qelmo::PullRewardsText
