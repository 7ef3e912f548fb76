/*
 * Feeds hand-written byte strings to the Utf8 functions and compares counts, byte offsets and
 * filtered text. Well-formed characters of one to four bytes are mixed with broken sequences,
 * since both must give defined results.
 */
#include "engine/ui/Utf8.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

struct LengthCase {
    const char* name;
    std::string text;
    std::size_t characters;
};

TEST(Utf8, CountsCodePointsAndTreatsBadBytesAsOneEach) {
    // Cut-off, overlong and surrogate sequences count byte by byte: a, E6 and 97 make 3, not 2.
    const LengthCase cases[] = {
        {"ascii", "abc", 3},
        {"two-byte", "\xC3\xA9t\xC3\xA9", 3},          // été
        {"three-byte", "\xE6\x97\xA5\xE6\x9C\xAC", 2}, // 日本
        {"four-byte", "\xF0\x9F\x98\x80!", 2},         // 😀!
        {"lone continuation",
         "a\x80"
         "b",
         3},
        {"cut-off sequence", "a\xE6\x97", 3},
        {"overlong slash", "\xC0\xAF", 2},
        {"surrogate", "\xED\xA0\x80", 3},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(Utf8::Length(testCase.text), testCase.characters) << testCase.name;
    }
}

TEST(Utf8, NextAndPreviousStepOverWholeCharacters) {
    const std::string text = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80"; // a é 日 😀
    // Byte offsets where the characters of 1, 2, 3 and 4 bytes begin, plus the end at 10.
    const std::size_t boundaries[] = {0, 1, 3, 6, 10};
    for (std::size_t i = 0; i + 1 < std::size(boundaries); ++i) {
        EXPECT_EQ(Utf8::Next(text, boundaries[i]), boundaries[i + 1]);
        EXPECT_EQ(Utf8::Previous(text, boundaries[i + 1]), boundaries[i]);
    }
    EXPECT_EQ(Utf8::Previous(text, 0), 0u);
    EXPECT_EQ(Utf8::Next(text, text.size()), text.size());
    EXPECT_EQ(Utf8::IndexOfCharacter(text, 3), 6u);
    EXPECT_EQ(Utf8::IndexOfCharacter(text, 99), text.size());
}

TEST(Utf8, ValidDropsEveryMalformedByte) {
    // The literal is split because a hex escape takes every hex digit after it, and b is one.
    EXPECT_EQ(Utf8::Valid("a\x80\xC3\xA9\xFF"
                          "b\xE6\x97"),
              "a\xC3\xA9"
              "b");
}

} // namespace
} // namespace qelmo
