/*
 * Derives a player's level figures from experience and the database's table, and resolves the
 * signed-in player from its stored id. The level getters share Progress, so reading several of
 * them in a row walks the table at most once while nothing changes.
 */
#include "player/Player.hpp"

#include "definitions/GameDatabase.hpp"

namespace qelmo {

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

const LevelProgress& Player::Progress() const {
    const qelmo::GameDatabase* database = GameDatabase();
    if (database == nullptr) {
        // No rule differs from a rule with a null table: with 500 experience both give level 1,
        // but here 0 is collected, there all 500.
        return levelCache_.Of(exp, std::nullopt);
    }
    const Int32Attribute* table = database->playerExpTable ? &*database->playerExpTable : nullptr;
    return levelCache_.Of(exp, LevelRule{table, database->playerMaxLevel});
}

int Player::Level() const {
    return Progress().level;
}

int Player::CollectExp() const {
    return Progress().collectExp;
}

int Player::NextExp() const {
    return Progress().nextExp;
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
    // The id is copied before the pointer is moved away, and becomes current only once the record
    // is cached, so CurrentPlayer can find it.
    std::string id = player->id;
    SetData(std::move(player));
    SetCurrentPlayerId(std::move(id));
}

} // namespace qelmo
