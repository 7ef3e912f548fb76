// A sign-in method of a player: a user name and password ("NORMAL") or the device
// identifier ("GUEST"). On the client `password` is always the empty text: the service
// never hands the stored hash out.
#pragma once

#include "player/BasePlayerData.hpp"
#include "player/PlayerDataCache.hpp"

#include <memory>
#include <string>

namespace qelmo {

struct PlayerAuth : BasePlayerData, PlayerDataCache<PlayerAuth> {
    std::string playerId;
    std::string type;
    std::string username;
    std::string password;

    /// Composite id: player id "_" type.
    static std::string GetId(const std::string& playerId, const std::string& type) {
        return playerId + "_" + type;
    }
    std::string Id() const { return GetId(playerId, type); }

    PlayerAuth Clone() const { return *this; }

    static std::shared_ptr<PlayerAuth> TryGetData(const std::string& playerId,
                                                  const std::string& type) {
        return FindData(GetId(playerId, type));
    }
    static std::shared_ptr<PlayerAuth> TryGetData(const std::string& type) {
        return TryGetData(CurrentPlayerId(), type);
    }
};

} // namespace qelmo
