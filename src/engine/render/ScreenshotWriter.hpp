// Writes a frame's pixels as a PNG file, so rendering can be checked by looking at it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qelmo {

/// An RGBA picture, 8 bits per channel, top row first.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Writes `image` to `path`; false (with a log line) when the file cannot be written.
bool WritePng(const std::string& path, const RgbaImage& image);

} // namespace qelmo
