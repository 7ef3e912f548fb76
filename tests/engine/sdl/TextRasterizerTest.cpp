/*
 * Checks font lookup, measuring and drawing against the fonts installed on the machine, so results
 * are compared with each other or with loose bounds rather than exact pixels. The main font must
 * be found for the first test, and a fallback font with icons for the last one. Widths from
 * measuring are held against the bitmaps that rendering returns.
 */
#include "engine/sdl/TextRasterizer.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace qelmo {
namespace {

TEST(TextRasterizer, FindsAnInstalledFontThroughFontconfig) {
    const TextRasterizer text;
    ASSERT_TRUE(text.IsReady());
    EXPECT_FALSE(text.FontPath().empty());
    EXPECT_FALSE(FindFontFile("Sans").empty()); // any family name falls back to a real font
}

TEST(TextRasterizer, MeasuresWhatItDraws) {
    const TextRasterizer text;
    const float narrow = text.Width("il", 20.0f);
    const float wide = text.Width("WWWW", 20.0f);
    EXPECT_GT(narrow, 0.0f);
    EXPECT_GT(wide, narrow * 2.0f); // a proportional font
    // Glyph widths need not scale exactly with size, so doubling the size may miss double the
    // width by up to 15% of the smaller measurement.
    EXPECT_NEAR(text.Width("WWWW", 40.0f), wide * 2.0f, wide * 0.15f);
    EXPECT_GE(text.LineHeight(20.0f), 20.0f);

    const AlphaBitmap line = text.RenderLine("Qelmo", 24.0f);
    EXPECT_NEAR(static_cast<float>(line.width), text.Width("Qelmo", 24.0f), 2.0f);
    // At least one nearly opaque pixel proves that letters were drawn, not just a bitmap of the
    // right width.
    EXPECT_TRUE(std::any_of(line.alpha.begin(), line.alpha.end(), [](auto a) { return a > 200; }));
}

TEST(TextRasterizer, DrawsLettersOfOtherScripts) {
    const TextRasterizer text;
    const AlphaBitmap line = text.RenderLine("Ärger ĳ Ωμέγα", 24.0f);
    EXPECT_GT(line.width, 0);
    EXPECT_EQ(text.RenderLine("", 24.0f).width, 0);
}

TEST(TextRasterizer, TakesLettersTheTextFontLacksFromAnInstalledFallback) {
    // Unlike FindFontFile, this lookup reports an unknown family as an empty path instead of
    // substituting another font.
    EXPECT_TRUE(FindFontFileOfFamily("no such family here").empty());
    const TextRasterizer withIcons;
    ASSERT_EQ(withIcons.FallbackPaths().size(), 1u) << "the icon font is not installed";
    // The empty list leaves this one without fallbacks, as the control for the comparison below.
    const TextRasterizer plain("DejaVu Sans", {});

    const char* star = "\uf005";
    const AlphaBitmap icon = withIcons.RenderLine(star, 24.0f);
    const AlphaBitmap missing = plain.RenderLine(star, 24.0f);
    EXPECT_NE(icon.alpha, missing.alpha); // a star, not the main font's missing-letter box
    EXPECT_TRUE(std::any_of(icon.alpha.begin(), icon.alpha.end(), [](auto a) { return a > 200; }));

    // Letters and icons on one line: measured as drawn.
    const std::string mixed = std::string("\uf0d6") + " 1,200";
    const AlphaBitmap line = withIcons.RenderLine(mixed, 24.0f);
    EXPECT_NEAR(static_cast<float>(line.width), withIcons.Width(mixed, 24.0f), 2.0f);
    EXPECT_GT(withIcons.Width(mixed, 24.0f), withIcons.Width(" 1,200", 24.0f));
}

} // namespace
} // namespace qelmo
