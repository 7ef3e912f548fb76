/*
 * Condenses stats into a single whole number for an item, a hero with worn gear, or a team.
 */
#include "player/Power.hpp"

#include "player/PlayerItem.hpp"

#include <cmath>
#include <limits>

namespace qelmo {

namespace {

float Raised(float stat, float rate) {
    // The rate is a fraction of the stat: 100 with a rate of 0.2 gives 120.
    return stat + stat * rate;
}

} // namespace

int Power::OfStats(const CalculationAttributes& stats) {
    const double base =
        Raised(stats.hp, stats.hpRate) / 5.0 +
        2.0 * (Raised(stats.pAtk, stats.pAtkRate) + Raised(stats.mAtk, stats.mAtkRate)) +
        Raised(stats.pDef, stats.pDefRate) + Raised(stats.mDef, stats.mDefRate) +
        Raised(stats.spd, stats.spdRate) +
        (Raised(stats.eva, stats.evaRate) + Raised(stats.acc, stats.accRate)) / 2.0;
    const double power = base * (1.0 + stats.critChance / 2.0 + stats.blockChance / 2.0);
    // Content may carry negative stats (a curse on a piece); a figure below zero reads as none.
    if (!(power > 0)) {
        // The negated test also catches NaN, which must not reach the integer conversion.
        return 0;
    }
    // Capped before the cast, because converting a double beyond the int range is undefined.
    return static_cast<int>(std::floor(std::min<double>(power, std::numeric_limits<int>::max())));
}

int Power::OfItem(const PlayerItem& item) {
    const auto own = item.Attributes();
    if (!own) {
        return 0;
    }
    // Gear is added to the hero's stats before scoring, not scored apart.
    return OfStats(item.CharacterData() != nullptr ? *own + item.EquipmentBonus() : *own);
}

int Power::OfTeam(const std::vector<std::shared_ptr<PlayerItem>>& heroes) {
    long long total = 0;
    for (const auto& hero : heroes) {
        if (hero) {
            total += OfItem(*hero);
        }
    }
    // The wider sum keeps several capped heroes from overflowing before this limit applies.
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

} // namespace qelmo
