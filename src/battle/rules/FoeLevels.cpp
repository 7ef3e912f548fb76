/*
 * Works out a foe's level from stage and slot.
 */
#include "battle/rules/FoeLevels.hpp"

#include "battle/rules/BattleMath.hpp"

namespace qelmo {

namespace {
constexpr int kDoubledFromStage = 15;
}

int FoeLevel(int stageNumber, int slot) {
    const int t = TruncToInt(static_cast<float>(stageNumber) * 0.3f);
    // Slot 0 gets level 5 on stage 14 (t = 4) and 9 on stage 15 (2 x 4).
    const int base = stageNumber < kDoubledFromStage ? t : 2 * t;
    return slot + 1 + base;
}

} // namespace qelmo
