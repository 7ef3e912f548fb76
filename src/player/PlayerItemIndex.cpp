/*
 * Keeps two maps from a key to a sorted set of item ids, one by wearer and one by definition,
 * which are filled and emptied together.
 */
#include "player/PlayerItemIndex.hpp"

#include "player/PlayerItem.hpp"

namespace qelmo {

void PlayerItemIndex::Add(const PlayerItem& item) {
    // Unworn items are left out, so an empty wearer id never becomes a key.
    if (!item.equipItemId.empty()) {
        File(idsByWearer_, item.equipItemId, item.id);
    }
    File(idsByDataId_, item.dataId, item.id);
}

// The keys are read from the record, so it must still carry the wearer and definition it was added
// with.
void PlayerItemIndex::Remove(const PlayerItem& item) {
    Unfile(idsByWearer_, item.equipItemId, item.id);
    Unfile(idsByDataId_, item.dataId, item.id);
}

void PlayerItemIndex::Clear() {
    idsByWearer_.clear();
    idsByDataId_.clear();
}

const std::set<std::string>* PlayerItemIndex::WornBy(const std::string& wearerId) const {
    return Find(idsByWearer_, wearerId);
}

const std::set<std::string>* PlayerItemIndex::OfKind(const std::string& dataId) const {
    return Find(idsByDataId_, dataId);
}

void PlayerItemIndex::File(IdsByKey& index, const std::string& key, const std::string& id) {
    index[key].insert(id);
}

void PlayerItemIndex::Unfile(IdsByKey& index, const std::string& key, const std::string& id) {
    const auto found = index.find(key);
    if (found == index.end()) {
        return;
    }
    found->second.erase(id);
    // Dropping emptied sets lets a lookup answer null instead of an empty set.
    if (found->second.empty()) {
        index.erase(found);
    }
}

const std::set<std::string>* PlayerItemIndex::Find(const IdsByKey& index, const std::string& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second;
}

} // namespace qelmo
