// Item upgrades: levelling up, evolving and selling.
// Until these rules are written they answer "ERROR_NOT_AVAILABLE".
#include "service/GameServiceErrorCode.hpp"
#include "service/SQLiteGameService.hpp"

namespace qelmo {

// Answers requests to level up, evolve or sell items with an error result, leaving the item
// records and balances as they were. Each method fills a local result and passes it to `onFinish`
// before returning, so no work is left pending afterwards.
void SQLiteGameService::DoLevelUpItem(const std::string&, const std::string&, const std::string&,
                                      const ItemAmounts&,
                                      const ResultCallback<ItemResult>& onFinish) {
    ItemResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

void SQLiteGameService::DoEvolveItem(const std::string&, const std::string&, const std::string&,
                                     const ItemAmounts&,
                                     const ResultCallback<ItemResult>& onFinish) {
    ItemResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

// The requested amounts are not read, so an empty request and a full one get the same answer.
void SQLiteGameService::DoSellItems(const std::string&, const std::string&, const ItemAmounts&,
                                    const ResultCallback<ItemResult>& onFinish) {
    ItemResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

} // namespace qelmo
