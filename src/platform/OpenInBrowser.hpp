// Hands a web address to the player's browser: on the desktop the system's opener, in the
// browser build a new tab of the page's own browser.
#pragma once

#include <string>

namespace qelmo {

/// True when the address was handed over; it is already checked to be a plain web address.
bool OpenInBrowser(const std::string& url);

} // namespace qelmo
