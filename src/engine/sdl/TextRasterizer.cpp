#include "engine/sdl/TextRasterizer.hpp"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/Log.hpp"

namespace qelmo {

std::string FindFontFile(std::string_view family) {
    if (!FcInit()) {
        return {};
    }
    const std::string name(family);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (pattern == nullptr) {
        return {};
    }
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        path = reinterpret_cast<const char*>(file);
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

TextRasterizer::TextRasterizer(std::string_view family) {
    if (TTF_Init() != 0) {
        Log::Warning(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    fontPath_ = FindFontFile(family);
    if (fontPath_.empty()) {
        Log::Warning("Text: no font found for " + std::string(family));
    }
}

TextRasterizer::~TextRasterizer() {
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
}

namespace {

int PixelSizeOf(float fontSize) {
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
        fontPath_.clear();
        return nullptr;
    }
    fonts_[pixelSize] = font;
    return font;
}

float TextRasterizer::Width(std::string_view utf8, float fontSize) const {
    TTF_Font* font = FontAt(fontSize);
    if (font == nullptr) {
        return static_cast<float>(utf8.size()) * fontSize * 0.5f;
    }
    // Line layout measures the same words every frame; remembering them saves most of it.
    std::string key = std::to_string(PixelSizeOf(fontSize)) + '/';
    key.append(utf8);
    if (const auto found = widths_.find(key); found != widths_.end()) {
        return found->second;
    }
    int width = 0;
    if (TTF_SizeUTF8(font, key.c_str() + key.find('/') + 1, &width, nullptr) != 0) {
        return 0.0f;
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
    const std::string text(utf8);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (rendered == nullptr) {
        return bitmap;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        return bitmap;
    }
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    bitmap.alpha.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            bitmap.alpha[static_cast<std::size_t>(y) * bitmap.width + x] = row[x * 4 + 3];
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return bitmap;
}

} // namespace qelmo
