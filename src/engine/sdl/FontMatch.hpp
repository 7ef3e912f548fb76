// Finds the font file for a family name. The desktop asks fontconfig, which knows every
// installed font; the browser build has only the fonts packed into it, found by a table.
#pragma once

#include <string>
#include <string_view>

namespace qelmo {

struct MatchedFont {
    std::string file;   ///< empty when nothing matched
    std::string family; ///< the family of the file, which may differ from the one asked for
};

/// The nearest font to `family` (such as "DejaVu Sans").
MatchedFont MatchFont(std::string_view family);

} // namespace qelmo
