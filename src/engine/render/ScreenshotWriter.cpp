/*
 * Checks that the pixel buffer matches the stated size, then encodes it as PNG, logging either
 * outcome.
 */
#include "engine/render/ScreenshotWriter.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/Log.hpp"

namespace qelmo {

bool WritePng(const std::string& path, const RgbaImage& image) {
    // Four bytes per pixel: 2x2 needs exactly 16. Widening before multiplying keeps large sizes
    // from overflowing int.
    const bool sized =
        image.width > 0 && image.height > 0 &&
        image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4;
    if (!sized) {
        Log::Error("Screenshot: nothing to write to " + path);
        return false;
    }
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(),
                       image.width * 4) == 0) {
        Log::Error("Screenshot: cannot write " + path);
        return false;
    }
    Log::Info("Screenshot: wrote " + path);
    return true;
}

} // namespace qelmo
