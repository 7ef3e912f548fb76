/*
 * Writes small images as PNG files in a temporary directory and checks both outcomes: a valid
 * image decodes to the same bytes, and bad input or a bad path returns false.
 */
#include "engine/render/ScreenshotWriter.hpp"
#include "TempDirectory.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <stb/stb_image.h>

namespace qelmo {
namespace {

TEST(ScreenshotWriter, WritesAPngThatReadsBackPixelForPixel) {
    RgbaImage image{3, 2, {}};
    // Every channel stays within a byte: the last pixel, i = 5, is 200, 55, 35.
    for (int i = 0; i < 6; ++i) {
        image.pixels.insert(image.pixels.end(), {std::uint8_t(i * 40), std::uint8_t(255 - i * 40),
                                                 std::uint8_t(i * 7), 255});
    }
    const testing::TempDirectory directory;
    const auto path = directory.Path() / "shot.png";
    ASSERT_TRUE(WritePng(path.string(), image));
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes stb return RGBA whatever the file stores, so the buffer matches
    // the 24 bytes of pixels.
    stbi_uc* read = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_TRUE(std::equal(image.pixels.begin(), image.pixels.end(), read));
    stbi_image_free(read);
}

TEST(ScreenshotWriter, RefusesAnEmptyOrMisSizedImageAndAnUnwritablePath) {
    const testing::TempDirectory directory;
    const std::string path = directory.File("never-written.png");
    EXPECT_FALSE(WritePng(path, RgbaImage{}));
    // A 2 by 2 RGBA image needs 16 bytes, not three.
    EXPECT_FALSE(WritePng(path, RgbaImage{2, 2, {1, 2, 3}}));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(WritePng("/no/such/folder/shot.png", RgbaImage{1, 1, {1, 2, 3, 4}}));
}

} // namespace
} // namespace qelmo
