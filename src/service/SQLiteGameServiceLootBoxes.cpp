// Loot boxes, formations and the social lists.
// Until these rules are written they answer "ERROR_NOT_AVAILABLE".
#include "service/GameServiceErrorCode.hpp"
#include "service/SQLiteGameService.hpp"

namespace qelmo {

// Answers requests about formations, loot boxes and friends with an error result, without reading
// or writing the store. Each method builds its own result, sets the error before handing it over,
// and calls `onFinish` once before returning, so the caller has its answer by then. The arguments
// other than the callback are unnamed because the answer does not depend on them. The methods
// share no state and can be called in any order.
void SQLiteGameService::DoSelectFormation(const std::string&, const std::string&,
                                          const std::string&,
                                          const ResultCallback<PlayerResult>& onFinish) {
    PlayerResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

// The error is the only field written, so whatever else the result holds stays as its constructor
// left it.
void SQLiteGameService::DoSetFormation(const std::string&, const std::string&, const std::string&,
                                       const std::string&, std::int32_t,
                                       const ResultCallback<FormationListResult>& onFinish) {
    FormationListResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

// Nothing is charged or granted: the pack index is not read, so a negative or too large one gets
// the same answer as a valid one.
void SQLiteGameService::DoOpenLootBox(const std::string&, const std::string&, const std::string&,
                                      std::int32_t, const ResultCallback<ItemResult>& onFinish) {
    ItemResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

// Takes no player id or login token, unlike the other requests here, so the answer cannot vary
// with who asks.
void SQLiteGameService::DoGetAvailableLootBoxList(
    const ResultCallback<AvailableLootBoxListResult>& onFinish) {
    AvailableLootBoxListResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

void SQLiteGameService::DoGetHelperList(const std::string&, const std::string&,
                                        const ResultCallback<FriendListResult>& onFinish) {
    FriendListResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

void SQLiteGameService::DoGetFriendList(const std::string&, const std::string&,
                                        const ResultCallback<FriendListResult>& onFinish) {
    FriendListResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

void SQLiteGameService::DoGetFriendRequestList(const std::string&, const std::string&,
                                               const ResultCallback<FriendListResult>& onFinish) {
    FriendListResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

// The target is not looked up, so an unknown id or the player's own gets the same answer, and no
// request is recorded.
void SQLiteGameService::DoFriendRequest(const std::string&, const std::string&, const std::string&,
                                        const ResultCallback<GameServiceResult>& onFinish) {
    GameServiceResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

void SQLiteGameService::DoFriendAccept(const std::string&, const std::string&, const std::string&,
                                       const ResultCallback<GameServiceResult>& onFinish) {
    GameServiceResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

void SQLiteGameService::DoFriendDecline(const std::string&, const std::string&, const std::string&,
                                        const ResultCallback<GameServiceResult>& onFinish) {
    GameServiceResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

// Repeating the call is harmless, since no stored friendship changes.
void SQLiteGameService::DoFriendDelete(const std::string&, const std::string&, const std::string&,
                                       const ResultCallback<GameServiceResult>& onFinish) {
    GameServiceResult result;
    result.error = GameServiceErrorCode::NOT_AVAILABLE;
    onFinish(result);
}

} // namespace qelmo
