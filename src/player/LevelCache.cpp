/*
 * Recalculates only when the experience, the cap or the table pointer differs from the last call;
 * the table is compared by address, not content.
 */
#include "player/LevelCache.hpp"

namespace qelmo {

const LevelProgress& LevelCache::Of(int exp, const std::optional<LevelRule>& rule) const {
    const Inputs inputs{exp, rule};
    if (inputs_ == inputs) {
        return progress_;
    }
    inputs_ = inputs;
    progress_ = rule ? CalculateLevel(rule->table, rule->maxLevel, exp) : LevelProgress{1, 0, 0};
    return progress_;
}

} // namespace qelmo
