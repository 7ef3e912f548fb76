// The social lists of an offline game: helpers are the authored fake players, those near
// the player's level when the content says so, and there are no friends. None of these
// checks the token or writes to the store.
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "service/SQLiteGameService.hpp"
#include "service/store/DbRecords.hpp"

#include <cstdlib>

namespace qelmo {

bool SQLiteGameService::IsHelperNear(const FakePlayer& fake, const std::string& playerId) {
    const int range = Database().helperLevelRange;
    if (range <= 0) {
        return true;
    }
    // The list asks for no token, so an unknown id is simply a newcomer at level 1.
    auto players = Store().ExecuteReader("SELECT * FROM player WHERE id=@id", {{"@id", playerId}});
    const int level = players.Read() ? PlayerLevel(DbRecords::ToPlayer(players)) : 1;
    return std::abs(fake.level - level) <= range;
}

void SQLiteGameService::DoGetHelperList(const std::string& playerId, const std::string&,
                                        const ResultCallback<FriendListResult>& onFinish) {
    FriendListResult result;
    for (const FakePlayer& fake : Database().fakePlayers) {
        if (fake.level <= 0 || fake.mainCharacter == nullptr || fake.mainCharacterLevel <= 0) {
            continue;
        }
        if (!IsHelperNear(fake, playerId)) {
            continue;
        }
        Player helper;
        helper.id = "fake_" + fake.profileName;
        helper.profileName = fake.profileName;
        helper.exp = fake.GetExp(Database());
        helper.mainCharacter = fake.mainCharacter->Id();
        helper.mainCharacterExp = fake.GetMainCharacterExp();
        result.list.push_back(std::move(helper));
    }
    onFinish(result);
}

void SQLiteGameService::DoGetFriendList(const std::string&, const std::string&,
                                        const ResultCallback<FriendListResult>& onFinish) {
    // A default result is the success form, so the caller sees an empty list, not an error.
    onFinish(FriendListResult{});
}

void SQLiteGameService::DoGetFriendRequestList(const std::string&, const std::string&,
                                               const ResultCallback<FriendListResult>& onFinish) {
    onFinish(FriendListResult{});
}

void SQLiteGameService::DoFriendRequest(const std::string&, const std::string&, const std::string&,
                                        const ResultCallback<GameServiceResult>& onFinish) {
    // Reports success although nothing is recorded, so the friend and request lists stay empty
    // afterwards.
    onFinish(GameServiceResult{});
}

void SQLiteGameService::DoFriendAccept(const std::string&, const std::string&, const std::string&,
                                       const ResultCallback<GameServiceResult>& onFinish) {
    onFinish(GameServiceResult{});
}

void SQLiteGameService::DoFriendDecline(const std::string&, const std::string&, const std::string&,
                                        const ResultCallback<GameServiceResult>& onFinish) {
    onFinish(GameServiceResult{});
}

void SQLiteGameService::DoFriendDelete(const std::string&, const std::string&, const std::string&,
                                       const ResultCallback<GameServiceResult>& onFinish) {
    onFinish(GameServiceResult{});
}

} // namespace qelmo
