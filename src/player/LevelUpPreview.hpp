// What a level-up will do, worked out on the client before the service is asked: the
// materials an item may be fed, and for the stacks picked (whole stacks, as the screen
// picks them) the gold it costs, the experience it gives and the item as it will be. The
// sums follow the service's own level-up rule, so the preview is what the service does
// when the caches are current.
#pragma once

#include "player/PlayerItem.hpp"
#include "player/PlayerItemSort.hpp"

#include <cstdint>
#include <map>
#include <string>

namespace qelmo {

struct LevelUpPreview {
    /// Materials that may be fed to the item: none at its maximum level or for anything
    /// but a character or equipment; else the player's experience materials (tomes) and
    /// other items of the same kind that may be materials: the tomes first, each group
    /// most experience first.
    static PlayerItemSort::List AvailableMaterials(const PlayerItem& item);

    /// The preview for feeding the whole of each selected stack to the item.
    static LevelUpPreview Of(const PlayerItem& item, const PlayerItemSort::List& selected);

    bool canLevelUp = false;
    std::int64_t totalPrice = 0; // soft currency
    std::int64_t gainedExp = 0;
    PlayerItem after;                            // the item with the gained experience
    std::map<std::string, std::int32_t> request; // material id to units, for the service
};

} // namespace qelmo
