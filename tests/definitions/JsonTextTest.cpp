/*
 * Checks the helpers that write numbers, quoted texts and arrays as compact JSON.
 */
#include "definitions/JsonText.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qelmo {
namespace {

// At most seven significant digits are kept, so 12345678 is rounded and takes an exponent while
// 1234567 prints whole. Small values switch to an exponent below 0.0001.
TEST(JsonTextTest, FloatsUseTheShortGeneralForm) {
    const std::pair<float, const char*> cases[] = {
        {1.5f, "1.5"},        {0, "0"},
        {250, "250"},         {0.1f, "0.1"},
        {0.3f, "0.3"},        {-2.25f, "-2.25"},
        {1234567, "1234567"}, {12345678, "1.234568E+07"},
        {1e7f, "1E+07"},      {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},  {1.0f / 3, "0.3333333"},
        // Negative zero has no sign in the seven-digit form.
        {-0.0f, "0"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(JsonText::Float(value), expected) << value;
    }
}

TEST(JsonTextTest, QuoteEscapesWhatWouldBreakTheLine) {
    EXPECT_EQ(JsonText::Quote("plain"), "\"plain\"");
    EXPECT_EQ(JsonText::Quote("say \"hi\""), R"("say \"hi\"")");
    EXPECT_EQ(JsonText::Quote("a\\b"), R"("a\\b")");
    EXPECT_EQ(JsonText::Quote("line\nbreak\t"), R"("line\u000abreak\u0009")");
    EXPECT_EQ(JsonText::Quote("Gold(s) — ทอง"), "\"Gold(s) — ทอง\"");
}

TEST(JsonTextTest, ArraysLeaveOutEmptyEntries) {
    EXPECT_EQ(JsonText::Array({}), "[]");
    // Empty entries take their comma with them, wherever they stand.
    EXPECT_EQ(JsonText::Array({"", "1", "", "2", ""}), "[1,2]");
}

} // namespace
} // namespace qelmo
