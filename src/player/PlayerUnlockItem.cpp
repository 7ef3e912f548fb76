/*
 * Takes a cached record as proof of unlocking; its amount plays no part.
 */
#include "player/PlayerUnlockItem.hpp"

#include "definitions/BaseItem.hpp"

namespace qelmo {

bool PlayerUnlockItem::IsUnlock(const std::string& playerId, const BaseItem& itemData) {
    return TryGetData(playerId, itemData.Id()) != nullptr;
}

} // namespace qelmo
