// The friends screen over the SQLite service: each tab fills from the service every time it
// shows, a helper can be asked to be a friend, answered requests leave their list and a
// refused answer keeps its card and shows the error.
#include "GameScreenFixture.hpp"

#include "service/GameServiceErrorCode.hpp"
#include "ui/ManageScene.hpp"
#include "ui/UIFriendManager.hpp"

namespace qelmo {
namespace {

// The offline store has no other players to befriend, so this one answers the friend and
// request lists from the test and refuses declines; helpers and requests stay the store's.
class SocialService : public SQLiteGameService {
public:
    using SQLiteGameService::SQLiteGameService;
    // Each list call copies these into its result at that moment, so a test has to fill them
    // before the tab it wants to look at is shown.
    std::vector<Player> friends, requests;
    // Target ids in the order the calls came in. An entry proves that the card's button reached
    // the service with that id, not that the store agreed.
    std::vector<std::string> requested, accepted;

protected:
    // Answers before returning and ignores who asks, so the list can be on the screen within the
    // frames that follow a click.
    void DoGetFriendList(const std::string&, const std::string&,
                         const ResultCallback<FriendListResult>& onFinish) override {
        FriendListResult result;
        result.list = friends;
        onFinish(result);
    }
    void DoGetFriendRequestList(const std::string&, const std::string&,
                                const ResultCallback<FriendListResult>& onFinish) override {
        FriendListResult result;
        result.list = requests;
        onFinish(result);
    }
    void DoFriendRequest(const std::string& playerId, const std::string& token,
                         const std::string& target,
                         const ResultCallback<GameServiceResult>& onFinish) override {
        requested.push_back(target);
        SQLiteGameService::DoFriendRequest(playerId, token, target, onFinish);
    }
    void DoFriendAccept(const std::string& playerId, const std::string& token,
                        const std::string& target,
                        const ResultCallback<GameServiceResult>& onFinish) override {
        accepted.push_back(target);
        SQLiteGameService::DoFriendAccept(playerId, token, target, onFinish);
    }
    // The store is not asked at all: whichever target comes in, the answer is the same error,
    // which sends the screen down its failure path.
    void DoFriendDecline(const std::string&, const std::string&, const std::string&,
                         const ResultCallback<GameServiceResult>& onFinish) override {
        GameServiceResult refused;
        refused.error = GameServiceErrorCode::UNKNOW;
        onFinish(refused);
    }
};

Player Someone(const std::string& id, const std::string& name) {
    Player player;
    player.id = id;
    player.profileName = name;
    return player;
}

class FriendScreen : public testing::GameScreenFixture {
protected:
    // The order matters here. The service and the actions built on it are replaced before
    // RegisterManageScene takes the address of the actions and before SignIn starts the game
    // instance with both; done later, those would still point at the destroyed originals.
    void SetUp() override {
        SQLiteGameServiceSettings settings;
        settings.dbPath = (directory / "qelmoDb.sqlite3").string();
        settings.passwordHashCost = PasswordHashCost::Minimum();
        auto made = std::make_unique<SocialService>(*pack.database, *preferences, clock, settings);
        // Taken before the move, since made is empty afterwards; the object itself stays where it
        // is, so the pointer remains good.
        social = made.get();
        service = std::move(made);
        session.actions = std::make_unique<ClientActions>(*service);
        RegisterManageScene();
        SignIn();
        scene.Frame();
        Tap("manage.friends");
    }
    void Tap(const std::string& name) {
        scene.Click(name);
        scene.Frames(2);
    }

    // Not owned: the session's service pointer holds the object.
    SocialService* social = nullptr;
};

TEST_F(FriendScreen, EachTabFillsFromTheServiceEveryTimeItShows) {
    ASSERT_TRUE(scene.Shown("friends"));
    // The starter pack's helpers, in its order.
    EXPECT_TRUE(scene.Shown("friends.helpers"));
    EXPECT_EQ(scene.Text("friends.helper.0"), "Aria");
    EXPECT_EQ(scene.Text("friends.helper.1"), "Borin");
    EXPECT_TRUE(scene.Shown("friends.helper.0.request"));

    Tap("friends.tab.friends");
    EXPECT_FALSE(scene.Shown("friends.helpers"));
    EXPECT_NE(scene.Text("friends.empty"), "");
    // Changing the answer does not touch the tab already showing, so the test goes away to the
    // helpers and back to cause a second read.
    social->friends = {Someone("p-1", "Dana")};
    Tap("friends.tab.helpers");
    Tap("friends.tab.friends");
    EXPECT_EQ(scene.Text("friends.friend.0"), "Dana");
    EXPECT_TRUE(scene.Shown("friends.friend.0.delete"));
    EXPECT_EQ(scene.Text("friends.empty"), "");

    // Closing and opening the screen again reads the list anew.
    social->requests = {Someone("p-2", "Eli")};
    Tap("friends.close");
    Tap("manage.friends");
    Tap("friends.tab.requests");
    EXPECT_EQ(scene.Text("friends.request.0"), "Eli");
    EXPECT_TRUE(scene.Shown("friends.request.0.accept"));
    EXPECT_TRUE(scene.Shown("friends.request.0.decline"));
}

TEST_F(FriendScreen, AskingAHelperSendsTheRequestAndKeepsTheCard) {
    Tap("friends.helper.0.request");
    ASSERT_EQ(social->requested.size(), 1u);
    // The request carries the helper's id, while the status line below names the helper by profile
    // name.
    EXPECT_EQ(social->requested[0], "fake_Aria");
    EXPECT_EQ(scene.Text("friends.status"), "Friend request sent to Aria");
    EXPECT_EQ(scene.Text("friends.helper.0"), "Aria");
}

TEST_F(FriendScreen, AnAnsweredRequestLeavesTheListAndARefusedOneStays) {
    // Two requests, so that one can be accepted and the other is left to be refused.
    social->requests = {Someone("p-1", "Dana"), Someone("p-2", "Eli")};
    Tap("friends.tab.requests");
    Tap("friends.request.0.accept");
    EXPECT_EQ(social->accepted, std::vector<std::string>{"p-1"});
    EXPECT_EQ(scene.Text("friends.status"), "Dana is now a friend");
    EXPECT_FALSE(scene.Shown("friends.request.0"));

    // The remaining card keeps its number: Eli was second and is still friends.request.1 after
    // card 0 has gone.
    Tap("friends.request.1.decline");
    EXPECT_TRUE(scene.Shown("friends.request.1"));
    EXPECT_EQ(scene.Text("friends.request.1"), "Eli");
    EXPECT_TRUE(scene.Shown("dialog.ok")) << "the refusal is not shown";
    // Still the text of the earlier accept, which shows that a refused answer leaves the status
    // line alone.
    EXPECT_EQ(scene.Text("friends.status"), "Dana is now a friend");
}

} // namespace
} // namespace qelmo
