// A computer-made player offered as a helper before a stage.
#pragma once

#include <string>

namespace qelmo {

class CharacterItem;
class GameDatabase;

struct FakePlayer {
    std::string profileName;
    int level = 0;
    /// May be absent.
    const CharacterItem* mainCharacter = nullptr;
    int mainCharacterLevel = 0;

    /// Total player experience of a player at `level`, from the database's table.
    int GetExp(const GameDatabase& database) const;
    /// Total experience of the main character at `mainCharacterLevel`, from its tier.
    int GetMainCharacterExp() const;
};

} // namespace qelmo
