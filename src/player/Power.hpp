// One figure that sums up how strong a hero is, so levelling, evolving and equipping show
// at a glance, and a team's figure is its heroes' figures added up. The figure reads the
// stats only; the fight never uses it.
#pragma once

#include "definitions/CalculationAttributes.hpp"

#include <memory>
#include <vector>

namespace qelmo {

class PlayerItem;

struct Power {
    /// The power of a block of stats: each base stat raised by its rate, then
    /// hp / 5 + 2 x (p.atk + m.atk) + p.def + m.def + speed + (evasion + accuracy) / 2,
    /// the whole raised by half the critical chance and half the block chance, rounded down.
    static int OfStats(const CalculationAttributes& stats);
    /// An item's power: a character with what it wears, a piece of equipment alone; 0 for
    /// anything without stats.
    static int OfItem(const PlayerItem& item);
    /// A team's power: its heroes' powers added up (empty slots add nothing).
    static int OfTeam(const std::vector<std::shared_ptr<PlayerItem>>& heroes);
};

} // namespace qelmo
