// A named team arrangement the player fills with characters.
#pragma once

#include <string>

namespace qelmo {

struct Formation {
    std::string id;
    std::string title;
    std::string icon;

    std::string ToJson() const;
};

} // namespace qelmo
