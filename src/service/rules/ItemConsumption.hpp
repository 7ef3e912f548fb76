// The records a materials or sale request picked, and the changes that consuming units of
// them makes: records left with units are updated, emptied ones deleted. Plain data; the
// service reads the picks from the store and writes the changes back.
#pragma once

#include "player/PlayerItem.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace qelmo {

/// One usable record of a request and the count the request asked of it (at least 1).
struct RequestedItem {
    PlayerItem record;
    std::int32_t count = 0;
};

struct ItemConsumption {
    std::vector<PlayerItem> updateItems;
    std::vector<std::string> deleteItemIds;

    /// Takes `units` from the record (the record itself is changed): an emptied record is
    /// deleted, any other is updated.
    void Consume(PlayerItem& record, std::int32_t units) {
        record.amount -= units;
        if (record.amount <= 0) {
            deleteItemIds.push_back(record.id);
        } else {
            updateItems.push_back(record);
        }
    }
};

} // namespace qelmo
