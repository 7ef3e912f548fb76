/*
 * Measures and draws single lines of text with SDL_ttf, mixing a main font with fallbacks. Width
 * and RenderLine both cut the text into runs through SplitByFont and get each run's font from
 * RunFont, so a measured line and its bitmap use the same fonts. Fonts are opened on first use and
 * kept per pixel size until the destructor, and measured widths are cached; this is why const
 * methods change mutable members. An empty main font path is the shared sign that no text can be
 * drawn.
 */
#include "engine/sdl/TextRasterizer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include <SDL2/SDL_ttf.h>

#include "engine/sdl/FontMatch.hpp"
#include "platform/Log.hpp"

namespace qelmo {

namespace {

// The four-iterator std::equal also compares lengths, so a mere prefix does not match. The casts
// matter because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The code point at `index` of well-formed UTF-8 (layout has already dropped bad bytes);
// `length` gets its byte count.
char32_t DecodeAt(std::string_view text, std::size_t index, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A sequence cut off by the end of the text is taken as one byte, so nothing is read past the
    // end and the caller still advances.
    if (index + length > text.size()) {
        length = 1;
        return lead;
    }
    // The mask keeps the lead byte's payload bits, and each following byte adds six. For C3 A9 the
    // length is 2, C3 & 1F gives 3, and 3 * 64 + 29 hex (41) is 233, the letter é.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6) | (byte(index + i) & 0x3F);
    }
    return point;
}

} // namespace

std::string FindFontFile(std::string_view family) {
    return MatchFont(family).file;
}

// MatchFont may answer with a substitute family; comparing names rejects it, so a missing icon
// font is not silently replaced by a text font.
std::string FindFontFileOfFamily(std::string_view family) {
    MatchedFont matched = MatchFont(family);
    return SameName(matched.family, family) ? matched.file : std::string();
}

TextRasterizer::TextRasterizer(std::string_view family, const std::vector<std::string>& fallbacks) {
    if (TTF_Init() != 0) {
        Log::Warning(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    fontPath_ = FindFontFile(family);
    if (fontPath_.empty()) {
        Log::Warning("Text: no font found for " + std::string(family));
    }
    // Missing families leave no gap: an index into fallbackPaths_ counts only the fonts found, in
    // order of preference.
    for (const std::string& fallback : fallbacks) {
        if (std::string path = FindFontFileOfFamily(fallback); !path.empty()) {
            fallbackPaths_.push_back(std::move(path));
        } else {
            Log::Warning("Text: no font installed for " + fallback);
        }
    }
}

// Fonts have to be closed before TTF_Quit shuts the library down, which is done only if TTF_Init
// succeeded.
TextRasterizer::~TextRasterizer() {
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
    for (auto& [key, font] : fallbackFonts_) {
        TTF_CloseFont(font);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
}

namespace {

int PixelSizeOf(float fontSize) {
    // Rounds to whole pixels and keeps the result in 4 to 256: 15.6 and 16.2 share size 16, while
    // 2 becomes 4.
    return std::clamp(static_cast<int>(std::lround(fontSize)), 4, 256);
}

} // namespace

TTF_Font* TextRasterizer::FontAt(float fontSize) const {
    if (!IsReady()) {
        return nullptr;
    }
    const int pixelSize = PixelSizeOf(fontSize);
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (font == nullptr) {
        Log::Warning("Text: cannot open " + fontPath_ + ": " + TTF_GetError());
        // Clearing the path turns IsReady false, so later calls return at once without repeating
        // the warning, and measuring uses the rough estimates.
        fontPath_.clear();
        return nullptr;
    }
    fonts_[pixelSize] = font;
    return font;
}

float TextRasterizer::Width(std::string_view utf8, float fontSize) const {
    TTF_Font* font = FontAt(fontSize);
    if (font == nullptr) {
        // Without a font each byte counts as half the font size: 5 bytes at size 20 give 50.
        return static_cast<float>(utf8.size()) * fontSize * 0.5f;
    }
    // Line layout measures the same words every frame; remembering them saves most of it.
    std::string key = std::to_string(PixelSizeOf(fontSize)) + '/';
    // The slash keeps size and text apart; without it, size 12 with "8" and size 128 with an empty
    // text would share a key.
    key.append(utf8);
    if (const auto found = widths_.find(key); found != widths_.end()) {
        return found->second;
    }
    int width = 0;
    for (const Run& run : SplitByFont(utf8, fontSize)) {
        int runWidth = 0;
        if (TTF_SizeUTF8(RunFont(run.font, fontSize), run.text.c_str(), &runWidth, nullptr) != 0) {
            // A failed measurement is not cached, so the next call tries again.
            return 0.0f;
        }
        width += runWidth;
    }
    if (widths_.size() >= kWidthsKept) {
        widths_.clear(); // texts that come and go (counters, typing) must not pile up
    }
    widths_.emplace(std::move(key), static_cast<float>(width));
    return static_cast<float>(width);
}

float TextRasterizer::LineHeight(float fontSize) const {
    TTF_Font* font = FontAt(fontSize);
    return font == nullptr ? fontSize * 1.25f : static_cast<float>(TTF_FontLineSkip(font));
}

AlphaBitmap TextRasterizer::RenderLine(std::string_view utf8, float fontSize) const {
    AlphaBitmap bitmap;
    TTF_Font* font = FontAt(fontSize);
    if (font == nullptr || utf8.empty()) {
        return bitmap;
    }
    return RenderRuns(SplitByFont(utf8, fontSize), fontSize);
}

TTF_Font* TextRasterizer::FallbackAt(std::size_t index, float fontSize) const {
    const auto key = std::make_pair(index, PixelSizeOf(fontSize));
    if (auto found = fallbackFonts_.find(key); found != fallbackFonts_.end()) {
        return found->second;
    }
    // Unlike in FontAt, a failure here rules out only this font at this size; the path stays for
    // other sizes.
    TTF_Font* font = TTF_OpenFont(fallbackPaths_[index].c_str(), key.second);
    if (font == nullptr) {
        Log::Warning("Text: cannot open " + fallbackPaths_[index] + ": " + TTF_GetError());
    }
    fallbackFonts_[key] = font; // a font that failed once is not tried again
    return font;
}

// Run font 0 is the main font and n is fallbackPaths_[n - 1]. For runs from SplitByFont at the
// same size the font is already open and cached.
TTF_Font* TextRasterizer::RunFont(std::size_t font, float fontSize) const {
    return font == 0 ? FontAt(fontSize) : FallbackAt(font - 1, fontSize);
}

std::vector<TextRasterizer::Run> TextRasterizer::SplitByFont(std::string_view utf8,
                                                             float fontSize) const {
    std::vector<Run> runs;
    TTF_Font* main = FontAt(fontSize);
    for (std::size_t index = 0; index < utf8.size();) {
        std::size_t length = 1;
        const char32_t point = DecodeAt(utf8, index, length);
        // Stays 0 when no fallback has the letter either, so the main font draws its own
        // missing-glyph mark.
        std::size_t font = 0;
        // Plain ASCII is always the main font's; only other letters are looked up.
        if (point >= 0x80 && !TTF_GlyphIsProvided32(main, point)) {
            for (std::size_t i = 0; i < fallbackPaths_.size(); ++i) {
                TTF_Font* fallback = FallbackAt(i, fontSize);
                if (fallback != nullptr && TTF_GlyphIsProvided32(fallback, point)) {
                    font = i + 1;
                    break;
                }
            }
        }
        // Neighbours with the same font share a run. "Hi", an icon from the first fallback and "
        // ok" become three runs with fonts 0, 1 and 0.
        if (runs.empty() || runs.back().font != font) {
            runs.push_back({font, {}});
        }
        runs.back().text.append(utf8.substr(index, length));
        index += length;
    }
    return runs;
}

// Each run is drawn with its own font and the runs are set side by side on one baseline.
AlphaBitmap TextRasterizer::RenderRuns(const std::vector<Run>& runs, float fontSize) const {
    struct Piece {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Piece> pieces;
    int ascent = 0;
    int descent = 0;
    int width = 0;
    const SDL_Color white{255, 255, 255, 255};
    for (const Run& run : runs) {
        TTF_Font* font = RunFont(run.font, fontSize);
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
        // RGBA32 fixes the byte order in memory to R, G, B, A on any platform, so the copy below
        // finds alpha at offset 3.
        SDL_Surface* surface = rendered != nullptr
                                   ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0)
                                   : nullptr;
        SDL_FreeSurface(rendered);
        if (surface == nullptr) {
            // A run that fails to render is left out and takes no width.
            continue;
        }
        const int runAscent = TTF_FontAscent(font);
        pieces.push_back({surface, runAscent});
        ascent = std::max(ascent, runAscent);
        // Ascent and descent are maximised separately. Runs with ascents 19 and 16 and heights 24
        // and 20 give 19 + 5 = 24 rows, the second starting at row 3.
        descent = std::max(descent, surface->h - runAscent);
        width += surface->w;
    }
    AlphaBitmap bitmap;
    bitmap.width = width;
    bitmap.height = pieces.empty() ? 0 : ascent + descent;
    // Zero alpha leaves the space above and below shorter runs transparent.
    bitmap.alpha.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0);
    int left = 0;
    for (const Piece& piece : pieces) {
        SDL_Surface* surface = piece.surface;
        const int top = ascent - piece.ascent;
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            // Rows are pitch bytes apart, which may be more than width * 4.
            const auto* row =
                static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x) {
                bitmap.alpha[static_cast<std::size_t>(top + y) * bitmap.width + left + x] =
                    row[x * 4 + 3];
            }
        }
        SDL_UnlockSurface(surface);
        left += surface->w;
        SDL_FreeSurface(surface);
    }
    return bitmap;
}

} // namespace qelmo
