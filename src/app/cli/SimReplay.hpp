// A kept fight and the sim's settings, both ways: the settings that fight it again (after
// checking that the file was kept with this content and names only what it holds), and the
// kept form of a sim's run. Reading a file checks its size before anything else.
#pragma once

#include "app/cli/SimRunner.hpp"
#include "battle/BattleReplay.hpp"
#include "content/ContentPackHash.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace qelmo {
class GameDatabase;
} // namespace qelmo

namespace qelmo::cli {

/// The replay in `file`, or why there is none (a one-line reason naming the file).
std::variant<BattleReplay, std::string> ReadReplayFile(const std::filesystem::path& file);

/// Why `replay` cannot be fought on `database` (the pack `pack`): other content, or a stage,
/// character or piece of equipment it does not register, or a piece worn where it cannot be.
std::optional<std::string> CheckReplay(const BattleReplay& replay, const ContentPackHash& pack,
                                       const GameDatabase& database);

/// The settings of one run that fights `replay` again (its log kept).
SimSettings SimSettingsOf(const BattleReplay& replay);

/// The kept form of the run seeded `seed` of `settings` on `stage`.
BattleReplay ReplayOf(const SimSettings& settings, const std::string& stage, std::uint64_t seed,
                      const ContentPackHash& pack);

} // namespace qelmo::cli
