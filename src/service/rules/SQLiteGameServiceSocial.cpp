// The social lists of an offline game: helpers are the authored fake players, and there
// are no friends. None of these checks the token or touches the store.
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "service/SQLiteGameService.hpp"

namespace qelmo {

// Builds the list anew from the authored content on each call, in authored order. onFinish runs
// once, before this method returns, and gets a successful result even when the list is empty.
void SQLiteGameService::DoGetHelperList(const std::string&, const std::string&,
                                        const ResultCallback<FriendListResult>& onFinish) {
    FriendListResult result;
    for (const FakePlayer& fake : Database().fakePlayers) {
        // The null test must come before mainCharacter is dereferenced below. Both levels must be
        // at least 1: a fake at level 5 with mainCharacterLevel 0 is left out.
        if (fake.level <= 0 || fake.mainCharacter == nullptr || fake.mainCharacterLevel <= 0) {
            continue;
        }
        Player helper;
        // The id depends on the profile name alone, so it stays the same between calls: "Rook"
        // gives "fake_Rook". It is only as unique as the profile names.
        helper.id = "fake_" + fake.profileName;
        helper.profileName = fake.profileName;
        // Player records carry experience, not a level; levels are calculated from it, as the
        // stamina cap does.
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
