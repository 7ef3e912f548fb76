#include "definitions/FakePlayer.hpp"

#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/ItemTier.hpp"

namespace qelmo {

namespace {

int SumTable(const Int32Attribute& table, int maxLevel, int level) {
    int total = 0;
    for (int l = 1; l < level; ++l) {
        total += table.Calculate(l, maxLevel);
    }
    return total;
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
