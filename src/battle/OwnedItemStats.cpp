/*
 * Answers questions about an owned item by forwarding to PlayerItem, and makes new shared items at
 * a given level.
 */
#include "battle/OwnedItemStats.hpp"

#include "definitions/CharacterItem.hpp"
#include "player/PlayerItem.hpp"

namespace qelmo {

const CharacterItem* CharacterOf(const PlayerItem& item) { return item.CharacterData(); }

CalculationAttributes OwnStatsOf(const PlayerItem& item) {
    // Absent attributes become a default-constructed set, so callers need no check of their own.
    return item.Attributes().value_or(CalculationAttributes{});
}

CalculationAttributes EquipmentStatsOf(const PlayerItem& item) { return item.EquipmentBonus(); }

std::shared_ptr<PlayerItem> ItemWithLevel(const CharacterItem& character, int level) {
    return std::make_shared<PlayerItem>(PlayerItem::CreateActorItemWithLevel(character, level));
}

} // namespace qelmo
