// Base of every client player record: the one place the records reach the shared game
// database from, for their computed members. The database is owned by whoever set it
// (the game instance, a tool or a test) and must outlive its use here; the pointer and the
// signed-in player's id are kept by the current ClientState.
#pragma once

#include "player/ClientState.hpp"

#include <string>

namespace qelmo {

class GameDatabase;

class BasePlayerData {
public:
    /// The shared game database, or none before one has been set (or without a client).
    static const qelmo::GameDatabase* GameDatabase() {
        const ClientState* state = ClientState::TryCurrent();
        return state != nullptr ? state->gameDatabase : nullptr;
    }
    static void SetGameDatabase(const qelmo::GameDatabase* database) {
        ClientState::Current().gameDatabase = database;
    }

    /// The id of the signed-in player; the empty text when nobody is signed in. Written
    /// through `Player::SetCurrentPlayer`.
    static const std::string& CurrentPlayerId() { return ClientState::Current().currentPlayerId; }

protected:
    static void SetCurrentPlayerId(std::string id) {
        ClientState::Current().currentPlayerId = std::move(id);
    }
};

} // namespace qelmo
