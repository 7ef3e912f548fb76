// Two players linked to each other (a friendship). A record shape only: no store keeps it
// and the client does not cache it.
#pragma once

#include "player/BasePlayerData.hpp"

#include <string>

namespace qelmo {

struct PlayerPair : BasePlayerData {
    std::string playerId;
    std::string pairPlayerId;

    /// Composite id: player id "_" pair player id.
    static std::string GetId(const std::string& playerId, const std::string& pairPlayerId) {
        return playerId + "_" + pairPlayerId;
    }
    std::string Id() const { return GetId(playerId, pairPlayerId); }
};

} // namespace qelmo
