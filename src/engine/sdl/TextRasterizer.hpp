// TrueType text through SDL2_ttf with a font that fontconfig finds (no font is shipped): it
// measures text for the UI's line layout and turns one laid-out line into an alpha bitmap
// for the renderer. Needs no window, so layout can be measured the same way headless. Not
// thread-safe; one per renderer.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/TextMeasurer.hpp"

typedef struct _TTF_Font TTF_Font;

namespace qelmo {

struct AlphaBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha; ///< row-major, top row first
};

class TextRasterizer final : public TextMeasurer {
public:
    /// Finds a font for `family` (a fontconfig pattern such as "DejaVu Sans"); when none is
    /// found or SDL_ttf cannot start, `IsReady` is false, bitmaps are empty and measuring
    /// falls back to a rough fixed width.
    explicit TextRasterizer(std::string_view family = "DejaVu Sans");
    ~TextRasterizer() override;
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    bool IsReady() const { return !fontPath_.empty(); }
    const std::string& FontPath() const { return fontPath_; }

    float Width(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;

    /// One line of text at `fontSize` pixels (no wrapping; the layout has broken the lines).
    AlphaBitmap RenderLine(std::string_view utf8, float fontSize) const;

private:
    TTF_Font* FontAt(float fontSize) const;

    mutable std::string fontPath_;
    bool ttfStarted_ = false;
    mutable std::map<int, TTF_Font*> fonts_; // by pixel size
    static constexpr std::size_t kWidthsKept = 4096;
    mutable std::unordered_map<std::string, float> widths_; // by pixel size and text
};

/// The file of the best installed font for a fontconfig pattern; empty when none.
std::string FindFontFile(std::string_view family);

} // namespace qelmo
