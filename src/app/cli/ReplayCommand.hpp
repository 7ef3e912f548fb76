// `qelmo-cli replay FILE [--content DIR]`: fights a kept fight again headless, with the
// player's choices where the file has them and automatic play everywhere else, and prints
// the fight's `--log` lines, exactly those the fight had. A file kept with other content is
// refused.
#pragma once

#include <span>
#include <string_view>

namespace qelmo::cli {

/// `arguments` are those after "replay". Returns the process exit code.
int RunReplayCommand(std::span<const std::string_view> arguments);

} // namespace qelmo::cli
