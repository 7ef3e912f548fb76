// What an evolution will do, worked out on the client before the service is asked: the
// materials the item's evolution can use, the stacks an automatic pick takes, and for the
// stacks picked how many units of each required material they hold against the need, the
// price and the evolved item.
#pragma once

#include "player/PlayerItem.hpp"
#include "player/PlayerItemSort.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qelmo {

struct EvolvePreview {
    struct Requirement {
        std::string dataId; // the material's definition
        std::int32_t selected = 0;
        std::int32_t required = 0;
    };

    /// Nothing unless the item can evolve; else the player's other items whose definition
    /// the evolution needs and that may be materials (the service would skip any other),
    /// highest level first.
    static PlayerItemSort::List AvailableMaterials(const PlayerItem& item);

    /// The stacks an automatic pick selects from the list, in list order: for each required
    /// material in turn, whole stacks of it until the need is met (or the list runs out).
    static PlayerItemSort::List AutoSelect(const PlayerItem& item,
                                           const PlayerItemSort::List& available);

    static EvolvePreview Of(const PlayerItem& item, const PlayerItemSort::List& selected);

    bool canEvolve = false;
    std::int32_t price = 0;                      // soft currency
    std::optional<PlayerItem> after;             // none without an evolve target
    std::vector<Requirement> requirements;       // in the order the service checks them
    std::map<std::string, std::int32_t> request; // material id to units, for the service

    /// Whether the picked stacks hold every required material.
    bool MaterialsMet() const;
};

} // namespace qelmo
