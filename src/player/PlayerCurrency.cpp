/*
 * Resolves currency records against the game database: a record to its definition, and the soft
 * and hard currency ids to the current player's cached balances, which the two affordability
 * checks read.
 */
#include "player/PlayerCurrency.hpp"

#include "definitions/GameDatabase.hpp"

namespace qelmo {

const Currency* PlayerCurrency::CurrencyData() const {
    const qelmo::GameDatabase* database = GameDatabase();
    if (database == nullptr || dataId.empty()) {
        return nullptr;
    }
    return database->currenciesById.Find(dataId);
}

// Looked up anew on each call, so a change of player or database counts at once.
std::shared_ptr<PlayerCurrency> PlayerCurrency::SoftCurrency() {
    const qelmo::GameDatabase* database = GameDatabase();
    return database == nullptr ? nullptr : TryGetData(database->softCurrency.id);
}

std::shared_ptr<PlayerCurrency> PlayerCurrency::HardCurrency() {
    const qelmo::GameDatabase* database = GameDatabase();
    return database == nullptr ? nullptr : TryGetData(database->hardCurrency.id);
}

// A balance of exactly `required` passes; an uncached one fails even when `required` is 0.
bool PlayerCurrency::HaveEnoughSoftCurrency(std::int32_t required) {
    const auto balance = SoftCurrency();
    return balance != nullptr && balance->amount >= required;
}

bool PlayerCurrency::HaveEnoughHardCurrency(std::int32_t required) {
    const auto balance = HardCurrency();
    return balance != nullptr && balance->amount >= required;
}

} // namespace qelmo
