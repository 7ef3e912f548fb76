// The battle chat window: a line shown after its delay in its speaker's colour and pose,
// hidden after its duration; a newer line replacing a waiting one; an older line's hide
// timer firing at its own time.
#include "ScreenScene.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/ChatWindow.hpp"
#include "ui/ChatZelnikVisuals.hpp"

namespace qelmo::testing {
namespace {

class ChatWindowTest : public ::testing::Test {
protected:
    ChatWindowTest() : chat(ChatWindow::Create(scene.Root(), scene.controls, 7)) { scene.Frame(); }

    /// Runs frames until `seconds` of game time have passed.
    void Wait(double seconds) { scene.Frames(static_cast<int>(seconds * 60 + 0.5)); }

    ScreenScene scene;
    ChatWindow& chat;
};

TEST_F(ChatWindowTest, ALineShowsAfterItsDelayForItsDurationInItsSpeakersColourAndPose) {
    const UITheme& theme = scene.controls.Theme();
    struct Case {
        int teamColor;
        UiColor color;
        const char* clip;
    };
    const std::vector<Case> cases = {
        {0, theme.chatNarrator, ChatZelnikVisuals::ANIMATION_COMMANDER},
        {1, theme.chatFriend, ChatZelnikVisuals::ANIMATION_PILOT},
        {2, theme.chatEnemy, ChatZelnikVisuals::ANIMATION_PILOT},
        // A colour the window does not know is the narrator's.
        {9, theme.chatNarrator, ChatZelnikVisuals::ANIMATION_COMMANDER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teamColor);
        chat.ShowMessage("Enemies!!!!", c.teamColor, 2, 1);
        Wait(0.5);
        EXPECT_FALSE(chat.IsShowing());
        Wait(0.6);
        ASSERT_TRUE(chat.IsShowing());
        EXPECT_EQ(scene.Text("chat.text"), "Enemies!!!!");
        EXPECT_EQ(chat.ShownColor().r, c.color.r);
        EXPECT_EQ(chat.ShownColor().g, c.color.g);
        EXPECT_EQ(chat.Speaker().CurrentClip(), c.clip);
        EXPECT_EQ(chat.Speaker().CurrentColor().b, c.color.b);
        EXPECT_GE(chat.Speaker().TurnAngle(), 140);
        EXPECT_LE(chat.Speaker().TurnAngle(), 219);
        EXPECT_GE(chat.Speaker().ClipSpeed(), 0.6f);
        EXPECT_LE(chat.Speaker().ClipSpeed(), 1.6f);
        Wait(1.8);
        EXPECT_TRUE(chat.IsShowing());
        Wait(0.3);
        EXPECT_FALSE(chat.IsShowing());
    }
}

TEST_F(ChatWindowTest, TwoLinesASecondApartShowInTurnAndTheFirstTimerStillEndsTheWindow) {
    chat.ShowMessage("Hi! Need help!", 1, 5, 0);
    Wait(0.1);
    EXPECT_EQ(scene.Text("chat.text"), "Hi! Need help!");
    Wait(0.9);
    chat.ShowMessage("Prepare to die!!", 2, 5, 0);
    Wait(0.1);
    EXPECT_EQ(scene.Text("chat.text"), "Prepare to die!!");
    EXPECT_EQ(chat.Speaker().CurrentColor().r, scene.controls.Theme().chatEnemy.r);
    // The first line's timer, five seconds after it showed, hides the window.
    Wait(4.1);
    EXPECT_FALSE(chat.IsShowing());
}

TEST_F(ChatWindowTest, ANewerLineReplacesOneStillWaiting) {
    chat.ShowMessage("Checking Area...", 0, 5, 2);
    chat.ShowMessage("Ambush!!!!", 0, 5, 1);
    Wait(1.1);
    EXPECT_EQ(scene.Text("chat.text"), "Ambush!!!!");
    Wait(1.0);
    // The first show, when its delay ends, shows the newest line too.
    EXPECT_EQ(scene.Text("chat.text"), "Ambush!!!!");
}

} // namespace
} // namespace qelmo::testing
