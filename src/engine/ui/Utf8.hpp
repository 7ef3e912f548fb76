// Stepping through UTF-8 text one code point at a time, so that editing, character limits
// and line breaking never cut a multi-byte letter in half. Invalid bytes count as one
// character each when stepping, and Valid() drops them from outside text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qelmo::Utf8 {

/// Byte length of the well-formed sequence starting at `index`, or 0 when there is none
/// (an invalid, overlong, surrogate or cut-off sequence, or `index` at the end).
std::size_t SequenceLength(std::string_view text, std::size_t index);

/// The index just past the character at `index` (`index` + 1 for an invalid byte).
std::size_t Next(std::string_view text, std::size_t index);
/// The index of the character that ends at `index` (0 stays 0).
std::size_t Previous(std::string_view text, std::size_t index);

/// Number of characters (code points, invalid bytes one each).
std::size_t Length(std::string_view text);
/// The byte index where character number `count` starts (the size when it has fewer).
std::size_t IndexOfCharacter(std::string_view text, std::size_t count);

/// `text` with every byte that is not part of a well-formed sequence removed.
std::string Valid(std::string_view text);

} // namespace qelmo::Utf8
