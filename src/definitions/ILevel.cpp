/*
 * Spends a total of experience on one level after another, and measures how far a level is from
 * its next.
 */
#include "definitions/ILevel.hpp"

#include "definitions/Int32Attribute.hpp"
#include "definitions/IntRange.hpp"

#include <cstdint>

namespace qelmo {

float LevelExpExtention::ExpRate(const ILevel& level) {
    return static_cast<float>(level.CollectExp()) / static_cast<float>(level.NextExp());
}

int LevelExpExtention::RequireExp(const ILevel& level) {
    // Subtracted in 64 bits, as the difference of two ints may not fit an int.
    const std::int64_t require = static_cast<std::int64_t>(level.NextExp()) - level.CollectExp();
    return require < 0 ? 0 : ClampToInt(require);
}

LevelProgress CalculateLevel(const Int32Attribute* table, int maxLevel, int totalExp) {
    LevelProgress progress;
    progress.collectExp = totalExp;
    if (table == nullptr) {
        return progress;
    }
    // With needs of 100 and then 150, a total of 180 pays the first 100 and stops at level 2 with
    // 80 collected.
    while (progress.level < maxLevel) {
        const int need = table->Calculate(progress.level, maxLevel);
        const std::int64_t rest = static_cast<std::int64_t>(progress.collectExp) - need;
        // A rest of exactly 0 still gains the level.
        if (rest < 0) {
            break;
        }
        progress.collectExp = ClampToInt(rest);
        ++progress.level;
    }
    progress.nextExp = table->Calculate(progress.level, maxLevel);
    return progress;
}

} // namespace qelmo
