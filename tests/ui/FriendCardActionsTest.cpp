// The answers on the friends screen's cards against the real SQLite service: accepting or
// declining a request and removing a friend each take that card off its list and raise the
// card's success event. While another program holds the store the answer fails: the error
// is shown, the card stays and its failure event is raised.
#include "GameScreenFixture.hpp"

#include "service/store/SqliteDatabase.hpp"
#include "ui/ManageScene.hpp"
#include "ui/UIFriendManager.hpp"
#include "ui/UIPlayerList.hpp"

namespace qelmo {
namespace {

using Tab = UIFriendManager::Tab;

Player Someone(const std::string& id, const std::string& name) {
    Player player;
    player.id = id;
    player.profileName = name;
    return player;
}

struct Action {
    const char* tab;    ///< the tab's button
    Tab which;          ///< the tab's list
    const char* card;   ///< Dana's card, the first
    const char* button; ///< its answer
    UiEvent<> UIPlayer::*success;
    UiEvent<> UIPlayer::*fail;
    const char* status;
};

const Action kActions[] = {
    {"friends.tab.requests", Tab::Requests, "friends.request.0", "friends.request.0.accept",
     &UIPlayer::eventFriendAcceptSuccess, &UIPlayer::eventFriendAcceptFail, "Dana is now a friend"},
    {"friends.tab.requests", Tab::Requests, "friends.request.0", "friends.request.0.decline",
     &UIPlayer::eventFriendDeclineSuccess, &UIPlayer::eventFriendDeclineFail,
     "Declined the request from Dana"},
    {"friends.tab.friends", Tab::Friends, "friends.friend.0", "friends.friend.0.delete",
     &UIPlayer::eventFriendDeleteSuccess, &UIPlayer::eventFriendDeleteFail,
     "Dana is no longer a friend"},
};

class FriendCardActions : public testing::GameScreenFixture {
protected:
    void SetUp() override {
        RegisterManageScene();
        SignIn();
        scene.Frame();
        Tap("manage.friends");
        screen = world().FindObjectOfType<UIFriendManager>();
        ASSERT_NE(screen, nullptr);
    }
    void Tap(const std::string& name) {
        scene.Click(name);
        scene.Frames(2);
    }
    /// Shows the action's tab and fills its list with Dana and Eli, the way the list takes
    /// the service's answer (the offline store itself never lists anybody).
    UIPlayerList& Fill(const Action& action) {
        Tap(action.tab);
        UIPlayerList& list = *screen->List(action.which);
        list.SetListItems({Someone("p-1", "Dana"), Someone("p-2", "Eli")});
        scene.Frame();
        return list;
    }

    struct Raised {
        int success = 0;
        int fail = 0;
    };
    /// Counts the events of Dana's card.
    Raised& Listen(UIPlayerList& list, const Action& action) {
        raised = {};
        UIPlayer* dana = list.Find("p-1");
        EXPECT_NE(dana, nullptr);
        if (dana != nullptr) {
            (dana->*action.success).AddListener([this] { ++raised.success; });
            (dana->*action.fail).AddListener([this] { ++raised.fail; });
        }
        return raised;
    }

    UIFriendManager* screen = nullptr;
    Raised raised;
};

TEST_F(FriendCardActions, AnAnswerTakesTheCardOffItsListAndRaisesItsSuccess) {
    for (const Action& action : kActions) {
        SCOPED_TRACE(action.button);
        UIPlayerList& list = Fill(action);
        Raised& seen = Listen(list, action);

        Tap(action.button);

        EXPECT_EQ(seen.success, 1);
        EXPECT_EQ(seen.fail, 0);
        EXPECT_EQ(list.Find("p-1"), nullptr);
        EXPECT_FALSE(scene.Shown(action.card));
        ASSERT_NE(list.Find("p-2"), nullptr) << "the other card stays";
        EXPECT_EQ(scene.Text("friends.status"), action.status);
        EXPECT_FALSE(scene.Shown("dialog.ok"));
    }
}

TEST_F(FriendCardActions, WhileAnotherProgramHoldsTheStoreTheAnswerFailsAndTheCardStays) {
    const Action& accept = kActions[0];
    UIPlayerList& list = Fill(accept);
    Raised& seen = Listen(list, accept);
    SqliteDatabase otherProgram((directory / "qelmoDb.sqlite3").string());
    otherProgram.Begin(); // the service waits its while for the store, then gives up

    Tap(accept.button);

    EXPECT_EQ(seen.fail, 1);
    EXPECT_EQ(seen.success, 0);
    ASSERT_TRUE(scene.Shown("dialog.ok")) << "the failure is not shown";
    EXPECT_EQ(scene.Text("dialog.content"), "Unknow Error");
    EXPECT_NE(list.Find("p-1"), nullptr);
    EXPECT_EQ(scene.Text(accept.card), "Dana");
    EXPECT_EQ(scene.Text("friends.status"), "");

    // Once the store is free the same card can be answered.
    otherProgram.Rollback();
    Tap("dialog.ok");
    Tap(accept.button);
    EXPECT_EQ(seen.success, 1);
    EXPECT_EQ(list.Find("p-1"), nullptr);
}

} // namespace
} // namespace qelmo
