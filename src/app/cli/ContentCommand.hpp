// `qelmo-cli content check DIR` and `qelmo-cli content export DIR`: load a content pack and
// report on it, or print every registered definition as one line of JSON.
#pragma once

#include <span>
#include <string_view>

namespace qelmo::cli {

/// `arguments` are those after "content". Returns the process exit code.
int RunContentCommand(std::span<const std::string_view> arguments);

} // namespace qelmo::cli
