// `qelmo-cli save export|import FILE --content DIR [--data DIR]`: the settings' save export
// and import without a window, on the game's data directory.
#pragma once

#include <span>
#include <string_view>

namespace qelmo::cli {

int RunSaveCommand(std::span<const std::string_view> arguments);

} // namespace qelmo::cli
