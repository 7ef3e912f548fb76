// The friend-request offer after a real won fight with a helper: it comes before the win
// screen only for a helper who is not yet a friend, shows the helper, and the win screen
// follows once it closes, whether the request was sent or the player said not now.
#include "BattleScreensFixture.hpp"

#include "battle/scene/BaseGamePlayManager.hpp"
#include "player/Player.hpp"
#include "service/Consts.hpp"
#include "ui/battle/UIFriendRequestOffer.hpp"
#include "ui/battle/UIWin.hpp"

namespace qelmo::testing {
namespace {

class UIFriendRequestOfferTest : public BattleScreensFixture {
protected:
    // Wins the buffed stage with a helper; true once the offer or the win screen is up.
    bool WinWithHelper(bool isFriend) {
        SignIn();
        preferences->SetInt(Consts::KeyIsAutoPlay, 1);
        auto helper = std::make_shared<Player>();
        helper->id = "fake_Aria";
        helper->profileName = "Aria";
        helper->mainCharacter = hero->Id();
        helper->isFriend = isFriend;
        BaseGamePlayManager::StartStage(*actions, BattleRun{buffedStage, helper, 1, {}});
        engine->RunFrame();
        return RunUntil([&] { return FightEnded() || screens->friendRequest->IsVisible(); });
    }
};

TEST_F(UIFriendRequestOfferTest, ComesBeforeTheWinScreenForAHelperNotYetAFriend) {
    const struct {
        const char* why;
        bool isFriend;
        const char* tap; // closes the offer; none when it is not offered
    } cases[] = {
        {"the request is sent", false, "friendrequest.send"},
        {"the player says not now", false, "friendrequest.skip"},
        {"the helper is a friend already", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(WinWithHelper(c.isFriend));
        if (c.tap == nullptr) {
            EXPECT_FALSE(screens->friendRequest->IsVisible());
            EXPECT_TRUE(screens->win->IsVisible());
            continue;
        }
        ASSERT_TRUE(screens->friendRequest->IsVisible());
        EXPECT_FALSE(screens->win->IsVisible());
        EXPECT_EQ(Text("friendrequest.player"), "Aria");
        Click(c.tap);
        EXPECT_FALSE(screens->friendRequest->IsVisible());
        EXPECT_TRUE(screens->win->IsVisible());
    }
}

} // namespace
} // namespace qelmo::testing
