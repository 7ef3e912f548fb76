#include "player/PlayerFormation.hpp"

namespace qelmo {

bool PlayerFormation::ContainsDataWithItemId(const std::string& itemId) {
    for (const auto& [id, formation] : DataMap()) {
        if (formation->itemId == itemId) {
            return true;
        }
    }
    return false;
}

} // namespace qelmo
