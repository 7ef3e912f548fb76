// Blank texts: empty or only white space, Unicode's spaces included.
#include "texts/BlankText.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qelmo {
namespace {

TEST(BlankTextTest, OnlyWhiteSpaceIsBlank) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {"   ", true},
        {" \t\r\n\v\f", true},
        {"\xC2\xA0", true},                  // no-break space
        {"\xE3\x80\x80\xE3\x80\x80", true},  // ideographic spaces
        {"\xE2\x80\x83 \xE2\x80\xAF", true}, // em space, narrow no-break space
        {"\xE1\x9A\x80", true},              // ogham space mark
        {"Kai", false},
        {"  Kai  ", false},
        {"\xE3\x80\x80\xE5\xBC\xA0", false}, // ideographic space, then a letter
        {"\xE2\x80\x8B", false},             // zero-width space is not white space
        {"\xF0\x9F\x99\x82", false},         // an emoji
        {std::string(1, '\0'), false},
        {"\xC2", false},      // cut short
        {"\xA0", false},      // a lone continuation byte
        {"\xE3\x80 ", false}, // a broken sequence
    };
    for (const auto& [text, blank] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(IsBlankText(text), blank);
    }
}

} // namespace
} // namespace qelmo
