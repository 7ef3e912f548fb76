// The short names the fight's reports give units: P0, P1, … for the player's slots, PH for
// the helper, F0, F1, … for the foes' slots.
#pragma once

#include <string>

namespace qelmo {

class CharacterEntity;

/// "-" for none.
std::string UnitName(const CharacterEntity* unit);

} // namespace qelmo
