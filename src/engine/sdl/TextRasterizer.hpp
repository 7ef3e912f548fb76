// TrueType text through SDL2_ttf with a font that fontconfig finds (no font is shipped): it
// measures text for the UI's line layout and turns one laid-out line into an alpha bitmap
// for the renderer. A letter the text font lacks is taken from the first fallback font that
// has it (an icon font gives the screens their icons this way), on the same baseline. Needs
// no window, so layout can be measured the same way headless. Not thread-safe; one per
// renderer.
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
    /// `fallbacks` are families tried, in order, for letters the main font lacks; only a
    /// fallback that is really installed is used (fontconfig's nearest match is not).
    explicit TextRasterizer(std::string_view family = "DejaVu Sans",
                            const std::vector<std::string>& fallbacks = {"forkawesome"});
    ~TextRasterizer() override;
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    bool IsReady() const { return !fontPath_.empty(); }
    const std::string& FontPath() const { return fontPath_; }
    /// The fallback fonts found, in order.
    const std::vector<std::string>& FallbackPaths() const { return fallbackPaths_; }

    float Width(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;

    /// One line of text at `fontSize` pixels (no wrapping; the layout has broken the lines).
    AlphaBitmap RenderLine(std::string_view utf8, float fontSize) const;

private:
    /// A stretch of a line drawn with one font (0: the main font, then the fallbacks).
    struct Run {
        std::size_t font = 0;
        std::string text;
    };

    TTF_Font* FontAt(float fontSize) const;
    TTF_Font* FallbackAt(std::size_t index, float fontSize) const;
    TTF_Font* RunFont(std::size_t font, float fontSize) const;
    std::vector<Run> SplitByFont(std::string_view utf8, float fontSize) const;
    AlphaBitmap RenderRuns(const std::vector<Run>& runs, float fontSize) const;

    mutable std::string fontPath_;
    std::vector<std::string> fallbackPaths_;
    mutable std::map<std::pair<std::size_t, int>, TTF_Font*> fallbackFonts_; // by font, size
    bool ttfStarted_ = false;
    mutable std::map<int, TTF_Font*> fonts_; // by pixel size
    static constexpr std::size_t kWidthsKept = 4096;
    mutable std::unordered_map<std::string, float> widths_; // by pixel size and text
};

/// The file of the best installed font for a fontconfig pattern; empty when none.
std::string FindFontFile(std::string_view family);
/// The file of an installed font of exactly this family (case aside); empty when none.
std::string FindFontFileOfFamily(std::string_view family);

} // namespace qelmo
