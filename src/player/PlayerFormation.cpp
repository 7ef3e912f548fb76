/*
 * Looks up a slot's formation definition and searches the cached slots for an item.
 */
#include "player/PlayerFormation.hpp"

#include "definitions/GameDatabase.hpp"

namespace qelmo {

const Formation* PlayerFormation::FormationData() const {
    const qelmo::GameDatabase* database = GameDatabase();
    if (database == nullptr || dataId.empty()) {
        return nullptr;
    }
    return database->formationsById.Find(dataId);
}

// Checks slots of every cached player. Empty slots hold an empty id, so an empty `itemId` matches
// them.
bool PlayerFormation::ContainsDataWithItemId(const std::string& itemId) {
    for (const auto& [id, formation] : DataMap()) {
        if (formation->itemId == itemId) {
            return true;
        }
    }
    return false;
}

} // namespace qelmo
