/*
 * Builds a unit's report name from its side and its slot number.
 */
#include "battle/scene/UnitName.hpp"

#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GamePlayFormation.hpp"

namespace qelmo {

std::string UnitName(const CharacterEntity* unit) {
    if (!unit) {
        return "-";
    }
    const GamePlayFormation* formation = unit->BattleFormation();
    if (!unit->IsPlayerCharacter()) {
        return "F" + std::to_string(unit->Position());
    }
    // The helper's slot follows the containers: with five of them, position 5 gives PH and
    // position 4 gives P4.
    if (formation && unit->Position() == static_cast<int>(formation->containers.size())) {
        return "PH";
    }
    return "P" + std::to_string(unit->Position());
}

} // namespace qelmo
