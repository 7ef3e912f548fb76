// Base of every client player record: the one place the records reach the shared game
// database from, for their computed members. The database is owned by whoever set it
// (the game instance, a tool or a test) and must outlive its use here.
#pragma once

#include <string>

namespace qelmo {

class GameDatabase;

class BasePlayerData {
public:
    /// The shared game database, or none before one has been set.
    static const qelmo::GameDatabase* GameDatabase() { return database_; }
    static void SetGameDatabase(const qelmo::GameDatabase* database) { database_ = database; }

    /// The id of the signed-in player; the empty text when nobody is signed in. Written
    /// through `Player::SetCurrentPlayer`.
    static const std::string& CurrentPlayerId() { return currentPlayerId_; }

protected:
    static void SetCurrentPlayerId(std::string id) { currentPlayerId_ = std::move(id); }

private:
    static inline const qelmo::GameDatabase* database_ = nullptr;
    static inline std::string currentPlayerId_;
};

} // namespace qelmo
