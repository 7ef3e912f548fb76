/*
 * Works out the total experience behind a helper's stated level by adding up what the levels below
 * it need. A missing table, character or tier gives 0.
 */
#include "definitions/FakePlayer.hpp"

#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/IntRange.hpp"
#include "definitions/ItemTier.hpp"

#include <cstdint>

namespace qelmo {

namespace {

// The total stops at the ends of the int range rather than overflowing on huge tables.
int SumTable(const Int32Attribute& table, int maxLevel, int level) {
    // Kept in 64 bits so that adding an int to the clamped total cannot overflow before the next
    // clamp.
    std::int64_t total = 0;
    // Level 3 adds the needs of levels 1 and 2; level 1 or lower adds nothing.
    for (int l = 1; l < level; ++l) {
        total = ClampToInt(total + table.Calculate(l, maxLevel));
    }
    return static_cast<int>(total);
}

} // namespace

int FakePlayer::GetExp(const GameDatabase& database) const {
    if (!database.playerExpTable) {
        return 0;
    }
    return SumTable(*database.playerExpTable, database.playerMaxLevel, level);
}

int FakePlayer::GetMainCharacterExp() const {
    if (mainCharacter == nullptr || mainCharacter->itemTier == nullptr) {
        return 0;
    }
    const ItemTier& tier = *mainCharacter->itemTier;
    return SumTable(tier.expTable, tier.maxLevel, mainCharacterLevel);
}

} // namespace qelmo
