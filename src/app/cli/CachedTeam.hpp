// The team and the client's caches, in the sim's terms, both ways. Read: the signed-in
// player's selected formation, slot by slot, each character at its level with the equipment
// it wears, and a helper at the level its character's experience gives (what the
// preparation panel's odds fight, and what a kept fight records). Placed: records of the
// sim's own making put straight into the caches (what the sim and a replay fight).
#pragma once

#include "app/cli/SimRunner.hpp"

#include <memory>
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

/// Puts `team` into the signed-in player's selected formation, slot by slot, as records of
/// the sim's own making ("sim-<slot>", its equipment "sim-<slot>-equipment-<i>"); slots past
/// the team are emptied, and every other cached item is dropped.
void PlaceTeamInCaches(const std::vector<SimTeamEntry>& team, const GameDatabase& database);

/// A helper player whose main character is `helper` at its level (a friend already, so no
/// friend request follows a win); none without one.
std::shared_ptr<Player> HelperPlayer(const std::optional<SimTeamEntry>& helper,
                                     const GameDatabase& database);

} // namespace qelmo::cli
