/*
 * Checks how text is broken into lines and where those lines are placed in a rect. The fixed-width
 * measurer makes widths a matter of counting letters, so the expected breaks can be worked out by
 * hand. The first tests look at the line texts alone; the last one lays out a whole run and looks
 * at positions.
 */
#include "engine/ui/TextLayout.hpp"

#include "engine/ui/FixedWidthTextMeasurer.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

// At size 20 the fixed-width measurer makes every character 10 wide and every line 25 tall.
constexpr float kSize = 20.0f;

// Keeps only the text of each line, so the break tests can compare plain lists.
std::vector<std::string> Lines(std::string_view text, float width, bool wrap = true) {
    std::vector<std::string> texts;
    for (const auto& line : BreakTextLines(FixedWidthTextMeasurer(), text, kSize, width, wrap)) {
        texts.push_back(line.text);
    }
    return texts;
}

struct BreakCase {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

TEST(TextLayout, WrapsAtSpacesAndCutsWordsTooLongForALine) {
    // At 110 the eleven characters fit exactly; at 100 the line breaks and the space at the break
    // is dropped. A word that is too long starts on a new line before it is cut, so "a" stays
    // alone. A width below one letter still places one letter a line. Empty text gives no lines,
    // while an empty line between two breaks is kept.
    const BreakCase cases[] = {
        {"fits", "hello world", 110, {"hello world"}},
        {"wraps at a space", "hello world", 100, {"hello", "world"}},
        {"explicit breaks and an empty line", "ab\n\ncd", 100, {"ab", "", "cd"}},
        {"long word cut", "abcdefgh", 30, {"abc", "def", "gh"}},
        {"long word after a short one", "a bcdefg", 40, {"a", "bcde", "fg"}},
        {"trailing spaces past the edge", "abc    ", 40, {"abc"}},
        {"multi-byte letters are not cut",
         "\xC3\xA9\xC3\xA9\xC3\xA9",
         20,
         {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        {"narrower than one letter", "ab", 5, {"a", "b"}},
        {"empty", "", 100, {}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(Lines(testCase.text, testCase.width), testCase.lines) << testCase.name;
    }
}

TEST(TextLayout, WithoutWrapOnlyExplicitBreaksMakeLines) {
    // The width of 10 holds a single letter, yet without wrapping it has no effect on the lines.
    EXPECT_EQ(Lines("hello world\nagain", 10, false),
              (std::vector<std::string>{"hello world", "again"}));
}

struct AlignCase {
    UiTextAlignment alignment;
    UiVerticalAlignment vertical;
    glm::vec2 firstLine;
};

TEST(TextLayout, PlacesLinesByAlignmentInsideTheRect) {
    // Box 100 x 100 at (10, 20); the text breaks into "abcd" (40 wide) and "ef", 2 x 25 tall.
    const AlignCase cases[] = {
        {UiTextAlignment::Left, UiVerticalAlignment::Top, {10, 20}},
        {UiTextAlignment::Center, UiVerticalAlignment::Middle, {40, 45}},
        {UiTextAlignment::Right, UiVerticalAlignment::Bottom, {70, 70}},
    };
    for (const auto& testCase : cases) {
        UiTextRun run;
        run.rect = {10, 20, 100, 100};
        run.fontSize = kSize;
        run.wrap = false;
        run.text = "abcd\nef";
        run.alignment = testCase.alignment;
        run.verticalAlignment = testCase.vertical;
        const auto lines = LayoutText(FixedWidthTextMeasurer(), run);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].position, testCase.firstLine);
        // Only y is compared, because each line is aligned by its own width and "ef" is narrower.
        EXPECT_EQ(lines[1].position.y, testCase.firstLine.y + 25);
    }
}

} // namespace
} // namespace qelmo
