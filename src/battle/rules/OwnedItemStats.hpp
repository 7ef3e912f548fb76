// What the battle reads from an owned item: its character definition, its own stats at its
// level, the stats of the equipment it wears, and the levelled copy a foe is made from. The
// owned-item rules compute all of these from the definitions the game database registers.
// Foes may be content the database does not register (they are never owned); the battle
// names their definitions here for the length of a fight, so their records work the same.
#pragma once

#include "definitions/CalculationAttributes.hpp"

#include <memory>

namespace qelmo {

class CharacterItem;
struct PlayerItem;

/// The item's character definition, or none.
const CharacterItem* CharacterOf(const PlayerItem& item);
/// The item's level: a foe's from its own definition's tier, so a foe shows the level it
/// fights at.
int LevelOf(const PlayerItem& item);
/// The item's own stats at its level (no equipment); a zero block when it has none.
CalculationAttributes OwnStatsOf(const PlayerItem& item);
/// The summed stats of everything the item wears.
CalculationAttributes EquipmentStatsOf(const PlayerItem& item);
/// A fresh record of `character` at `level`, stored nowhere (a foe). A definition the game
/// database does not register is remembered until ForgetFoeDefinitions.
std::shared_ptr<PlayerItem> ItemWithLevel(const CharacterItem& character, int level);
/// Forgets the remembered foe definitions (when the fight's scene goes).
void ForgetFoeDefinitions();

} // namespace qelmo
