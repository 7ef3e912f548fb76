/*
 * Finds character boundaries in UTF-8 by checking each sequence in full. SequenceLength makes the
 * decision and the other functions step with it, treating a result of 0 as a single invalid byte.
 */
#include "engine/ui/Utf8.hpp"

namespace qelmo::Utf8 {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::size_t SequenceLength(std::string_view text, std::size_t index) {
    if (index >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = 0;
    // The allowed range of the second byte rules out overlong forms, UTF-16 surrogates and
    // values past U+10FFFF.
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondMin = lead == 0xE0 ? 0xA0 : 0x80;
        secondMax = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondMin = lead == 0xF0 ? 0x90 : 0x80;
        secondMax = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Must come before the second byte is read: E2 82 at the end of the text needs three bytes, so
    // it gives 0.
    if (index + length > text.size()) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[index + 1]);
    // ED A0 80 stops here, because A0 is above the 9F allowed after ED.
    if (second < secondMin || second > secondMax) {
        return 0;
    }
    for (std::size_t offset = 2; offset < length; ++offset) {
        if (!IsContinuation(static_cast<unsigned char>(text[index + offset]))) {
            return 0;
        }
    }
    return length;
}

std::size_t Next(std::string_view text, std::size_t index) {
    if (index >= text.size()) {
        return text.size();
    }
    const std::size_t length = SequenceLength(text, index);
    // Moves at least one byte forward, which is what ends the loops in Length and
    // IndexOfCharacter.
    return index + (length == 0 ? 1 : length);
}

std::size_t Previous(std::string_view text, std::size_t index) {
    if (index == 0) {
        return 0;
    }
    if (index > text.size()) {
        return text.size();
    }
    // A character is at most four bytes: look back that far for a sequence ending here.
    for (std::size_t back = 2; back <= 4 && back <= index; ++back) {
        if (SequenceLength(text, index - back) == back) {
            return index - back;
        }
    }
    return index - 1;
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t index = 0; index < text.size(); index = Next(text, index)) {
        ++count;
    }
    return count;
}

std::size_t IndexOfCharacter(std::string_view text, std::size_t count) {
    // For "aé", count 1 gives byte 1, and count 2 or more gives 3, the size.
    std::size_t index = 0;
    for (std::size_t seen = 0; seen < count && index < text.size(); ++seen) {
        index = Next(text, index);
    }
    return index;
}

std::string Valid(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t length = SequenceLength(text, index);
        if (length == 0) {
            // Drops one byte and tries again at the next, so in E2 82 'x' the first two go and 'x'
            // is kept.
            ++index;
            continue;
        }
        kept.append(text.substr(index, length));
        index += length;
    }
    return kept;
}

} // namespace qelmo::Utf8
