#include "definitions/ILevel.hpp"

#include "definitions/Int32Attribute.hpp"

namespace qelmo {

float LevelExpExtention::ExpRate(const ILevel& level) {
    return static_cast<float>(level.CollectExp()) / static_cast<float>(level.NextExp());
}

int LevelExpExtention::RequireExp(const ILevel& level) {
    const int require = level.NextExp() - level.CollectExp();
    return require < 0 ? 0 : require;
}

LevelProgress CalculateLevel(const Int32Attribute* table, int maxLevel, int totalExp) {
    LevelProgress progress;
    progress.collectExp = totalExp;
    if (table == nullptr) {
        return progress;
    }
    while (progress.level < maxLevel) {
        const int need = table->Calculate(progress.level, maxLevel);
        if (progress.collectExp - need < 0) {
            break;
        }
        progress.collectExp -= need;
        ++progress.level;
    }
    progress.nextExp = table->Calculate(progress.level, maxLevel);
    return progress;
}

} // namespace qelmo
