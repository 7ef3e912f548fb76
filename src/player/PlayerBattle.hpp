// One stage run: the session handed to the client at stage start, and its outcome.
#pragma once

#include "player/BasePlayerData.hpp"
#include "player/PlayerDataCache.hpp"

#include <cstdint>
#include <string>

namespace qelmo {

struct PlayerBattle : BasePlayerData, PlayerDataCache<PlayerBattle> {
    std::string id;
    std::string playerId;
    std::string dataId; // stage definition id
    std::string session;
    std::uint32_t battleResult = 0; // none 0, lose 1, win 2
    std::int32_t rating = 0;        // 0, or 1 to 3 after a win

    const std::string& Id() const { return id; }

    PlayerBattle Clone() const { return *this; }
};

} // namespace qelmo
