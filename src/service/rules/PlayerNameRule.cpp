/*
 * Trims, checks and shortens player names given as UTF-8 text. Trimming, checking and shortening
 * all step through the text with one strict decoder, so lengths count code points, not bytes. The
 * two error functions share one check and differ only in the codes they return; they do not trim,
 * so the caller passes text that has already been through Trimmed. No state is kept between calls.
 */
#include "service/rules/PlayerNameRule.hpp"

#include "service/GameServiceErrorCode.hpp"

#include <optional>

namespace qelmo {

namespace {

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;
};

// The well-formed UTF-8 sequence at `at`: no overlong form, no surrogate, nothing past
// U+10FFFF. None for anything else.
std::optional<CodePoint> Decode(std::string_view text, std::size_t at) {
    // `at` must be below `text.size()`; the callers' loops ensure it.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return CodePoint{lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each continuation byte adds six low bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
        // = 0xE9.
        value = (value << 6) | (next & 0x3F);
    }
    // The smallest value for the length exposes overlong forms: C0 80 decodes to 0, below 0x80,
    // and is refused.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    return CodePoint{value, length};
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// U+2028 and U+2029 count as white space too, as do tab and line feed: trimmed at the ends of a
// name, refused inside it.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

enum class Check { Good, Empty, TooLong, Invalid };

// The whole text is decoded before its length is judged, so a name both too long and malformed is
// Invalid.
Check CheckName(std::string_view trimmed) {
    if (trimmed.empty()) {
        return Check::Empty;
    }
    std::size_t characters = 0;
    for (std::size_t at = 0; at < trimmed.size();) {
        const auto point = Decode(trimmed, at);
        if (!point || IsControl(point->value)) {
            return Check::Invalid;
        }
        at += point->length;
        ++characters;
    }
    return characters > PlayerNameRule::MaxCharacters ? Check::TooLong : Check::Good;
}

} // namespace

std::string PlayerNameRule::Trimmed(std::string_view name) {
    // Leading white space: step over whole characters while they are spaces.
    std::size_t begin = 0;
    while (begin < name.size()) {
        const auto point = Decode(name, begin);
        if (!point || !IsWhiteSpace(point->value)) {
            break;
        }
        begin += point->length;
    }
    // Trailing white space: the end moves back past the last character that is not one.
    std::size_t end = begin;
    // Malformed bytes count as non-space and advance by one, so they stay in the result for the
    // check to refuse. For " a b " begin is 1 and end stops at 4, giving "a b"; text of spaces
    // alone leaves end at begin, giving an empty string.
    for (std::size_t at = begin; at < name.size();) {
        const auto point = Decode(name, at);
        const std::size_t length = point ? point->length : 1;
        if (!point || !IsWhiteSpace(point->value)) {
            end = at + length;
        }
        at += length;
    }
    return std::string(name.substr(begin, end - begin));
}

// Returns null for an acceptable name.
const char* PlayerNameRule::ProfileNameError(std::string_view trimmed) {
    switch (CheckName(trimmed)) {
    case Check::Good:
        return nullptr;
    case Check::Empty:
        return GameServiceErrorCode::EMPTY_PROFILE_NAME;
    case Check::TooLong:
        return GameServiceErrorCode::PROFILE_NAME_TOO_LONG;
    case Check::Invalid:
        break;
    }
    return GameServiceErrorCode::INVALID_PROFILE_NAME;
}

const char* PlayerNameRule::UsernameError(std::string_view trimmed) {
    switch (CheckName(trimmed)) {
    case Check::Good:
        return nullptr;
    case Check::Empty:
        return GameServiceErrorCode::EMPTY_USERNAME_OR_PASSWORD;
    case Check::TooLong:
        return GameServiceErrorCode::USERNAME_TOO_LONG;
    case Check::Invalid:
        break;
    }
    return GameServiceErrorCode::INVALID_USERNAME;
}

std::string PlayerNameRule::Shown(std::string_view name) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size(); ++characters) {
        // Reached only when text remains after MaxCharacters characters, so a name of exactly that
        // length comes back whole. The cut falls between characters, never inside a sequence.
        if (characters == MaxCharacters) {
            return std::string(name.substr(0, at)) + "…";
        }
        const auto point = Decode(name, at);
        // A malformed byte counts as one character, so unchecked names also work here.
        at += point ? point->length : 1;
    }
    return std::string(name);
}

} // namespace qelmo
