/*
 * Checks the editing of UTF-8 text with a caret, a limit on letters and a filter on the kind of
 * character. Insert, SetText and the deletions work in whole letters, while the caret is a byte
 * offset into the text. Insert, Backspace and Delete return whether they changed anything. The
 * limit and the filter also act on text that is already there when they are set, so the tests
 * change them midway and check text and caret again.
 */
#include "engine/ui/TextEditBuffer.hpp"

#include "engine/ui/Utf8.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

const std::string kE = "\xC3\xA9";             // é, two bytes
const std::string kSun = "\xE6\x97\xA5";       // 日, three bytes
const std::string kSmile = "\xF0\x9F\x98\x80"; // 😀, four bytes

struct LimitCase {
    const char* name;
    int limit;
    std::vector<std::string> typed; // one text event each
    std::string expected;
};

TEST(TextEditBuffer, CharacterLimitCountsLettersAndNeverSplitsOne) {
    // A limit of 0 means no limit. In the mixed row two letters are in and the limit is 3, so the
    // next event keeps its four-byte letter and loses the b.
    const LimitCase cases[] = {
        {"no limit", 0, {"abc", "def"}, "abcdef"},
        {"cut inside one event", 4, {"abcdef"}, "abcd"},
        {"full buffer ignores more", 2, {"ab", "c"}, "ab"},
        {"two-byte letters", 3, {kE + kE + kE + kE}, kE + kE + kE},
        {"mixed widths", 3, {"a" + kSun, kSmile + "b"}, "a" + kSun + kSmile},
        {"input method commits a word", 2, {kSun + kSun + kSun}, kSun + kSun},
    };
    for (const auto& testCase : cases) {
        TextEditBuffer buffer;
        buffer.SetCharacterLimit(testCase.limit);
        for (const auto& typed : testCase.typed) {
            buffer.Insert(typed);
        }
        EXPECT_EQ(buffer.Text(), testCase.expected) << testCase.name;
        EXPECT_EQ(buffer.CharacterCount(), Utf8::Length(testCase.expected)) << testCase.name;
        // Valid returns the text without malformed bytes, so getting the same text back shows that
        // no letter was cut in half.
        EXPECT_EQ(Utf8::Valid(buffer.Text()), buffer.Text()) << testCase.name;
    }
}

TEST(TextEditBuffer, DropsControlCharactersAndMalformedBytes) {
    TextEditBuffer buffer;
    buffer.SetCharacterLimit(5);
    // The bytes C2 85 encode a control character, and the 80 after them is a stray continuation
    // byte. The literal is split because the d would otherwise be read as part of the hex escape.
    // Dropped characters do not count towards the limit of 5.
    EXPECT_TRUE(buffer.Insert("a\nb\tc\x7F\xC2\x85\x80"
                              "d"));
    EXPECT_EQ(buffer.Text(), "abcd");
    // There is still room for one letter, so the refusal comes from the filter and not from the
    // limit.
    EXPECT_FALSE(buffer.Insert("\r\n"));
    EXPECT_EQ(buffer.CharacterCount(), 4u);
}

TEST(TextEditBuffer, EditsAtTheCaretByWholeCharacters) {
    TextEditBuffer buffer;
    buffer.SetText("a" + kSun + "b");
    buffer.MoveLeft(); // before b
    // Removes all three bytes of the letter in front of the caret, not just the last byte.
    EXPECT_TRUE(buffer.Backspace());
    EXPECT_EQ(buffer.Text(), "ab");
    buffer.Insert(kSmile);
    EXPECT_EQ(buffer.Text(), "a" + kSmile + "b");
    buffer.MoveHome();
    EXPECT_FALSE(buffer.Backspace());
    buffer.MoveRight();
    EXPECT_TRUE(buffer.Delete());
    EXPECT_EQ(buffer.Text(), "ab");
    buffer.MoveEnd();
    EXPECT_FALSE(buffer.Delete());
    EXPECT_EQ(buffer.CharacterCount(), 2u);
}

TEST(TextEditBuffer, SetTextAndLoweringTheLimitCutToTheLimit) {
    TextEditBuffer buffer;
    buffer.SetCharacterLimit(3);
    buffer.SetText(kE + "bcd");
    EXPECT_EQ(buffer.Text(), kE + "bc");
    // The caret ends up behind the text that was kept. That is 4 here, in bytes, although only 3
    // letters are left.
    EXPECT_EQ(buffer.Caret(), buffer.Text().size());

    buffer.SetCharacterLimit(0);
    buffer.SetText(kSun + kSun + kSun + kSun);
    buffer.MoveHome();
    buffer.MoveRight();
    buffer.MoveRight();
    buffer.MoveRight();
    // The caret stands after the third letter, at byte 9. The cut leaves 6 bytes, so the caret has
    // to move back to 6 or it would point past the end.
    buffer.SetCharacterLimit(2);
    EXPECT_EQ(buffer.Text(), kSun + kSun);
    EXPECT_EQ(buffer.Caret(), buffer.Text().size());
    EXPECT_FALSE(buffer.Insert("x"));
}

TEST(TextEditBuffer, ValidationKeepsOnlyTheCharactersOfItsKind) {
    using Validation = TextEditBuffer::Validation;
    struct Case {
        const char* name;
        Validation validation;
        std::vector<std::string> typed;
        std::string expected;
    };
    // A minus counts only at the very start, so the one after the digits in the first row is
    // dropped, as are both typed after the 5. A decimal keeps its first point and drops later
    // ones. The alphanumeric filter drops the accented letter as well as the underscore and the
    // space.
    const Case cases[] = {
        {"integer", Validation::Integer, {"-1a2-3.4"}, "-1234"},
        {"integer keeps one leading minus", Validation::Integer, {"5", "--"}, "5"},
        {"decimal takes one point", Validation::Decimal, {"-3.1.4", "x"}, "-3.14"},
        {"alphanumeric", Validation::Alphanumeric, {"Hero_01 " + kE}, "Hero01"},
        {"none", Validation::None, {"a-1 " + kE}, "a-1 " + kE},
    };
    for (const auto& testCase : cases) {
        TextEditBuffer buffer;
        buffer.SetValidation(testCase.validation);
        for (const auto& typed : testCase.typed) {
            buffer.Insert(typed);
        }
        EXPECT_EQ(buffer.Text(), testCase.expected) << testCase.name;
    }

    TextEditBuffer buffer;
    buffer.SetText("7");
    buffer.MoveHome();
    buffer.SetValidation(Validation::Integer);
    // Puts the caret at the start again, so the test does not depend on where setting the
    // validation leaves it.
    buffer.MoveHome();
    EXPECT_TRUE(buffer.Insert("-")); // a minus in front of the digits
    EXPECT_EQ(buffer.Text(), "-7");
    buffer.SetText("12ab");
    buffer.SetValidation(Validation::Decimal);
    // Checked only after the switch, so it does not matter which of the two calls dropped the
    // letters.
    EXPECT_EQ(buffer.Text(), "12");
}

} // namespace
} // namespace qelmo
