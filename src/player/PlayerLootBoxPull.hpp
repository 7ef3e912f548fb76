// One opening of a loot box, as the pull history keeps it: when, which box and pack, what
// it cost and what each draw gave. Written by the service in the same transaction as the
// opening itself, so the history never misses or invents a pull.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qelmo {

struct LootBoxPullReward {
    std::string dataId; // the item definition drawn
    std::int32_t amount = 0;

    bool operator==(const LootBoxPullReward&) const = default;
};

struct PlayerLootBoxPull {
    std::string id;
    std::string playerId;
    std::string dataId;         // the loot box definition
    std::int32_t packIndex = 0; // the pack actually opened (after the out-of-range rule)
    std::int32_t price = 0;
    std::string currencyId;                 // the currency the price was paid in
    std::int64_t openedTime = 0;            // service clock, milliseconds
    std::vector<LootBoxPullReward> rewards; // one per draw that gave something, in draw order
};

} // namespace qelmo
