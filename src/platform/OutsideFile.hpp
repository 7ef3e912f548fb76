// Files the player hands the game or takes away from it (a save file): read only when they
// are plain files of a bounded size, never through a link, and written whole or not at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace qelmo {

/// The file's bytes, or why it was refused: missing, a link, not a plain file, larger than
/// `maxBytes`, or unreadable. The reason names the path.
std::variant<std::string, std::string> ReadOutsideFile(const std::string& path,
                                                       std::size_t maxBytes);

/// Writes `data` to a new sibling file, makes it durable and renames it over `path`, so the
/// path holds either what it held or all of `data`; a link at the path is refused and left
/// alone. The file is readable and writable by its owner only. Why it failed, or nothing.
std::optional<std::string> WriteOutsideFile(const std::string& path, const std::string& data);

} // namespace qelmo
