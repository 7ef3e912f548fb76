// Builds the object of one battle unit: the unit itself, its body for walking, its trigger
// capsule for touching the unit it runs to, and its straight-line mover. The unit's height
// comes from its character's model.
#pragma once

namespace qelmo {

class CharacterEntity;
class CharacterItem;
class GameObject;
class GamePlayManager;
class World;

/// A new unit object under `parent`, at its origin, fighting in `manager`'s battle (none
/// outside a battle scene). The unit is not bound to an item yet.
CharacterEntity& CreateBattleUnit(World& world, const CharacterItem& character, GameObject& parent,
                                  GamePlayManager* manager);

} // namespace qelmo
