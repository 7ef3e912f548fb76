/*
 * Derives a player's level figures from experience and the shared database, and tracks who is
 * signed in. The level getters call RefreshLevel first, which recomputes the mutable cached
 * figures only when its inputs have changed.
 */
#include "player/Player.hpp"

#include "definitions/GameDatabase.hpp"

namespace qelmo {

// The cached level figures are not copied either; the copy works them out on first use.
Player Player::Clone() const {
    Player copy;
    copy.id = id;
    copy.profileName = profileName;
    copy.loginToken = loginToken;
    copy.exp = exp;
    copy.selectedFormation = selectedFormation;
    copy.mainCharacter = mainCharacter;
    copy.mainCharacterExp = mainCharacterExp;
    return copy;
}

void Player::RefreshLevel() const {
    const qelmo::GameDatabase* database = GameDatabase();
    // The database is compared by address, so editing its table in place does not trigger a new
    // calculation while exp stays the same.
    if (dirtyExp == exp && levelDatabase == database) {
        return;
    }
    dirtyExp = exp;
    levelDatabase = database;
    if (database == nullptr) {
        level = 1;
        collectExp = 0;
        nextExp = 0;
        return;
    }
    // An absent table is passed on as a null pointer.
    const Int32Attribute* table = database->playerExpTable ? &*database->playerExpTable : nullptr;
    const LevelProgress progress = CalculateLevel(table, database->playerMaxLevel, exp);
    level = progress.level;
    collectExp = progress.collectExp;
    nextExp = progress.nextExp;
}

int Player::Level() const {
    RefreshLevel();
    return level;
}

int Player::CollectExp() const {
    RefreshLevel();
    return collectExp;
}

int Player::NextExp() const {
    RefreshLevel();
    return nextExp;
}

int Player::MaxLevel() const {
    const qelmo::GameDatabase* database = GameDatabase();
    return database == nullptr ? 1 : database->playerMaxLevel;
}

std::shared_ptr<Player> Player::CurrentPlayer() {
    if (CurrentPlayerId().empty()) {
        return nullptr;
    }
    return FindData(CurrentPlayerId());
}

void Player::SetCurrentPlayer(std::shared_ptr<Player> player) {
    if (!player || player->id.empty()) {
        SetCurrentPlayerId({});
        return;
    }
    // The id is copied first because the pointer is moved away on the next line. Caching before
    // switching the id lets CurrentPlayer find the record.
    std::string id = player->id;
    SetData(std::move(player));
    SetCurrentPlayerId(std::move(id));
}

} // namespace qelmo
