// A player's balance of one currency, and the signed-in player's soft and hard balances.
#pragma once

#include "player/BasePlayerData.hpp"
#include "player/PlayerDataCache.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace qelmo {

struct Currency;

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

    /// Sets both amounts and returns this record (screens use it on a clone to show a
    /// price or a gain).
    PlayerCurrency& SetAmount(std::int32_t newAmount, std::int32_t newPurchasedAmount) {
        amount = newAmount;
        purchasedAmount = newPurchasedAmount;
        return *this;
    }

    /// The registered definition under `dataId`; none without a database or when unknown.
    const Currency* CurrencyData() const;

    static std::shared_ptr<PlayerCurrency> TryGetData(const std::string& playerId,
                                                      const std::string& dataId) {
        return FindData(GetId(playerId, dataId));
    }
    static std::shared_ptr<PlayerCurrency> TryGetData(const std::string& dataId) {
        return TryGetData(CurrentPlayerId(), dataId);
    }

    /// The signed-in player's cached balances of the database's soft and hard currencies;
    /// none without a database or when not cached.
    static std::shared_ptr<PlayerCurrency> SoftCurrency();
    static std::shared_ptr<PlayerCurrency> HardCurrency();
    /// Whether the cached balance exists and covers the amount.
    static bool HaveEnoughSoftCurrency(std::int32_t required);
    static bool HaveEnoughHardCurrency(std::int32_t required);
};

} // namespace qelmo
