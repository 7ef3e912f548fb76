#include "engine/render/ScreenshotWriter.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <stb/stb_image.h>

namespace qelmo {
namespace {

TEST(ScreenshotWriter, WritesAPngThatReadsBackPixelForPixel) {
    RgbaImage image{3, 2, {}};
    for (int i = 0; i < 6; ++i) {
        image.pixels.insert(image.pixels.end(), {std::uint8_t(i * 40), std::uint8_t(255 - i * 40),
                                                 std::uint8_t(i * 7), 255});
    }
    const auto path = std::filesystem::temp_directory_path() / "qelmo-screenshot-test.png";
    ASSERT_TRUE(WritePng(path.string(), image));
    int width = 0, height = 0, channels = 0;
    stbi_uc* read = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_TRUE(std::equal(image.pixels.begin(), image.pixels.end(), read));
    stbi_image_free(read);
    std::filesystem::remove(path);
}

TEST(ScreenshotWriter, RefusesAnEmptyOrMisSizedImageAndAnUnwritablePath) {
    EXPECT_FALSE(WritePng("/tmp/never-written.png", RgbaImage{}));
    EXPECT_FALSE(WritePng("/tmp/never-written.png", RgbaImage{2, 2, {1, 2, 3}}));
    EXPECT_FALSE(WritePng("/no/such/folder/shot.png", RgbaImage{1, 1, {1, 2, 3, 4}}));
}

} // namespace
} // namespace qelmo
