/*
 * Judges whether a text is blank by walking its UTF-8 bytes one character at a time. IsBlankText
 * owns the position, NextCodePoint decodes there and moves it on, and IsWhiteSpace rules on the
 * result. The walk stops at the first character that is not white space or cannot be decoded.
 */
#include "texts/BlankText.hpp"

#include <cstdint>
#include <optional>

namespace qelmo {

namespace {

// The next code point of well-formed UTF-8, or none (the text is then not blank).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    // The caller must pass `at` below text.size(); on failure `at` stays where it was.
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    char32_t point = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else {
        // Four-byte characters hold no white space; anything else is malformed.
        return std::nullopt;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each following byte adds its low six bits: C2 A0 gives 2, then 2 x 64 + 32 = 0xA0, the
        // no-break space.
        point = (point << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return point;
}

bool IsWhiteSpace(char32_t point) {
    return (point >= 0x09 && point <= 0x0D) || point == 0x20 || point == 0x85 || point == 0xA0 ||
           point == 0x1680 || (point >= 0x2000 && point <= 0x200A) || point == 0x2028 ||
           point == 0x2029 || point == 0x202F || point == 0x205F || point == 0x3000;
}

} // namespace

bool IsBlankText(std::string_view utf8) {
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto point = NextCodePoint(utf8, at);
        if (!point || !IsWhiteSpace(*point)) {
            return false;
        }
    }
    return true;
}

} // namespace qelmo
