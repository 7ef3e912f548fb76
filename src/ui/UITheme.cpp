/*
 * Hands out one shared default theme, built on the first call.
 */
#include "ui/UITheme.hpp"

namespace qelmo {

const UITheme& UITheme::Default() {
    static const UITheme theme;
    return theme;
}

} // namespace qelmo
