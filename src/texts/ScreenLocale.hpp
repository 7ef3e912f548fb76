// The built-in English texts of the game's own screens (titles, buttons, pointers, empty-list
// texts and the formats of the lines built from data), keyed "TEXT_UI_..." and
// "FORMAT_UI_...". The language manager adds them to the text table after the built-in
// English table, so authored languages translate them the same way.
#pragma once

#include "texts/DefaultLocale.hpp"

#include <string_view>
#include <vector>

namespace qelmo {

class ScreenLocale {
public:
    /// The (key, English text) pairs, in the order screens are listed in.
    static const std::vector<DefaultLocale::Entry>& Texts();
    /// The English text under `key`, or the empty text when it is not a screen key.
    static std::string_view English(std::string_view key);
};

} // namespace qelmo
