// The built-in English texts of the game's own screens (titles, buttons, pointers, empty-list
// texts and the formats of the lines built from data), keyed "TEXT_UI_..." and
// "FORMAT_UI_...", and the error texts the game adds to the service's ("ERROR_..."). The
// language manager adds them to the text table after the built-in English table, so
// authored languages translate them the same way.
#pragma once

#include "texts/DefaultLocale.hpp"

#include <vector>

namespace qelmo {

class ScreenLocale {
public:
    /// The (key, English text) pairs, in the order screens are listed in.
    static const std::vector<DefaultLocale::Entry>& Texts();
};

} // namespace qelmo
