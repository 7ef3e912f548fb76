// The social lists of the offline game: helpers from the authored fake players, and no
// friends; none of them needs a sign-in.
#include "RulesFixture.hpp"

namespace qelmo::testing {
namespace {

// The base fixture is built before this constructor body runs, so clearing the current player here
// undoes any sign-in made there and each test calls the service with nobody signed in.
class SocialListTest : public RulesFixture {
protected:
    SocialListTest() { Player::SetCurrentPlayer(nullptr); }
};

TEST_F(SocialListTest, HelpersAreTheFakePlayersWithALevelAndAMainCharacter) {
    const auto helpers = Ask<FriendListResult>(
        [&](auto onSuccess, auto onError) { service.GetHelperList(onSuccess, onError); });

    ASSERT_TRUE(helpers.Ok());
    ASSERT_EQ(helpers->list.size(), 1u);
    const Player& kai = helpers->list[0];
    EXPECT_EQ(kai.id, "fake_Kai");
    EXPECT_EQ(kai.profileName, "Kai");
    EXPECT_EQ(kai.exp, 200);
    EXPECT_EQ(kai.mainCharacter, "hero");
    EXPECT_EQ(kai.mainCharacterExp, 100);
    // The helpers are built from the content alone: the player table still holds no row besides
    // the fixture's own player.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM player WHERE id!=@playerId"), 0);
}

TEST_F(SocialListTest, FriendListsAreEmptyAndRequestsSucceed) {
    // Both member pointers have the same type, which lets one braced list and one loop body cover
    // the two lists.
    for (const auto list :
         {&BaseGameService::GetFriendList, &BaseGameService::GetFriendRequestList}) {
        const auto friends = Ask<FriendListResult>(
            [&](auto onSuccess, auto onError) { (service.*list)(onSuccess, onError); });
        ASSERT_TRUE(friends.Ok());
        EXPECT_TRUE(friends->list.empty());
    }
    // The four requests share one signature, so the same id and callbacks serve them all, and each
    // must answer with success although no friend is stored.
    for (const auto request : {&BaseGameService::FriendRequest, &BaseGameService::FriendAccept,
                               &BaseGameService::FriendDecline, &BaseGameService::FriendDelete}) {
        const auto answer = Ask<GameServiceResult>([&](auto onSuccess, auto onError) {
            (service.*request)("fake_Kai", onSuccess, onError);
        });
        EXPECT_TRUE(answer.Ok());
    }
}

} // namespace
} // namespace qelmo::testing
