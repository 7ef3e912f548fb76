#include "platform/OpenInBrowser.hpp"

#include <emscripten.h>

namespace qelmo {

// A new tab, cut off from the game's page. The browser may block it outside a player's
// gesture, which window.open reports as no window. ("noopener" would report none always.)
bool OpenInBrowser(const std::string& url) {
    // clang-format off
    return EM_ASM_INT(
               {
                   const opened = window.open(UTF8ToString($0), "_blank");
                   if (opened === null) {
                       return 0;
                   }
                   opened.opener = null;
                   return 1;
               },
               url.c_str()) != 0;
    // clang-format on
}

} // namespace qelmo
