// Which items a screen lists. The two kind switches are compared for equality, not combined:
// (characters on, equipment off) lists characters, (off, on) equipment, (on, on) nothing and
// (off, off) items that are neither.
#pragma once

#include "player/PlayerItem.hpp"

#include <string>

namespace qelmo {

struct UIItemListFilterSetting {
    bool showCharacter = false;
    bool showEquipment = false;
    /// Empty: any category.
    std::string category;
};

struct UIItemListFilter {
    static bool Filter(const PlayerItem* item, const UIItemListFilterSetting& setting);
    static bool IsCharacter(const PlayerItem* item);
    static bool IsEquipment(const PlayerItem* item);
    static bool MatchCategory(const PlayerItem* item, const std::string& category);
};

} // namespace qelmo
