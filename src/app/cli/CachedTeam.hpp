// The team as the client's caches hold it, in the sim's terms: the signed-in player's
// selected formation, slot by slot, each character at its level with the equipment it
// wears, and a helper at the level its character's experience gives. What the preparation
// panel's odds fight, and what a kept fight records.
#pragma once

#include "app/cli/SimRunner.hpp"

#include <optional>
#include <vector>

namespace qelmo {
class GameDatabase;
struct Player;
} // namespace qelmo

namespace qelmo::cli {

/// Every slot of the selected formation (an empty entry for an empty slot); empty when
/// nobody is signed in.
std::vector<SimTeamEntry> CachedTeam();

/// `helper`'s character at its level; none without a helper or a character `database` knows.
std::optional<SimTeamEntry> HelperEntry(const Player* helper, const GameDatabase& database);

} // namespace qelmo::cli
