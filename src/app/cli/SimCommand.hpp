// `qelmo-cli sim`: fights a stage headless with the game's own battle code, automatic play
// on for the player's side, through the real service's stage start and finish on a
// throw-away store, as fast as the machine allows (game time is simulated, never waited
// for). One JSON line per run, then a summary line; `--log` adds the events of each run.
#pragma once

#include <span>
#include <string_view>

namespace qelmo::cli {

/// `arguments` are those after "sim". Returns the process exit code.
int RunSimCommand(std::span<const std::string_view> arguments);

} // namespace qelmo::cli
