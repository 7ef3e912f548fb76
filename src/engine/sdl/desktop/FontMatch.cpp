// Fonts on the desktop: fontconfig's best match for a family, scalable fonts only.
#include "engine/sdl/FontMatch.hpp"

#include <fontconfig/fontconfig.h>

namespace qelmo {

// Returns an empty result when fontconfig cannot start, the name does not parse or no file is
// matched.
MatchedFont MatchFont(std::string_view family) {
    if (!FcInit()) {
        return {};
    }
    const std::string name(family);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (pattern == nullptr) {
        return {};
    }
    // The pattern must be complete before FcFontMatch: the scalable wish, then the user's
    // configuration rules, then defaults for what is still unset.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    MatchedFont found;
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // Both strings belong to the match pattern, so they are taken over before it is destroyed.
        found.file = reinterpret_cast<const char*>(file);
        if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch) {
            found.family = reinterpret_cast<const char*>(matchedFamily);
        }
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

} // namespace qelmo
