// Fonts in the browser: the page has no font service, only the fonts packed into its data
// under /fonts (scripts/build-web.sh puts them there). A family not in the table gets the
// text font, as a font service's nearest match would.
#include "engine/sdl/FontMatch.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace qelmo {

namespace {

struct PackedFont {
    std::string_view family;
    std::string_view file;
};

constexpr std::array kPackedFonts{
    PackedFont{"DejaVu Sans", "/fonts/DejaVuSans.ttf"},
    PackedFont{"forkawesome", "/fonts/forkawesome-webfont.ttf"},
};

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

MatchedFont MatchFont(std::string_view family) {
    const auto found =
        std::find_if(kPackedFonts.begin(), kPackedFonts.end(),
                     [family](const PackedFont& font) { return SameName(font.family, family); });
    const PackedFont& font = found != kPackedFonts.end() ? *found : kPackedFonts.front();
    return {std::string(font.file), std::string(font.family)};
}

} // namespace qelmo
