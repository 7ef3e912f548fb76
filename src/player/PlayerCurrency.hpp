// A player's balance of one currency.
#pragma once

#include "player/BasePlayerData.hpp"
#include "player/PlayerDataCache.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace qelmo {

struct PlayerCurrency : BasePlayerData, PlayerDataCache<PlayerCurrency> {
    std::string playerId;
    std::string dataId;
    std::int32_t amount = 0;
    std::int32_t purchasedAmount = 0;

    /// Composite id: player id "_" definition id.
    static std::string GetId(const std::string& playerId, const std::string& dataId) {
        return playerId + "_" + dataId;
    }
    std::string Id() const { return GetId(playerId, dataId); }

    PlayerCurrency Clone() const { return *this; }

    static std::shared_ptr<PlayerCurrency> TryGetData(const std::string& playerId,
                                                      const std::string& dataId) {
        return FindData(GetId(playerId, dataId));
    }
    static std::shared_ptr<PlayerCurrency> TryGetData(const std::string& dataId) {
        return TryGetData(CurrentPlayerId(), dataId);
    }
};

} // namespace qelmo
