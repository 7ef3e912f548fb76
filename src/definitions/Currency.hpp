// A currency: its id, icon and the balance a new player starts with.
#pragma once

#include <string>

namespace qelmo {

struct Currency {
    std::string id;
    std::string icon;
    int startAmount = 0;

    std::string ToJson() const;
};

} // namespace qelmo
