// Escape in the running game: it closes the panel on top, steps back through the screen's
// history, and only ends the edit while a text input has the focus.
#include "GameRun.hpp"
#include "SignInRoute.hpp"

#include "engine/ui/UiEventSystem.hpp"

namespace qelmo::testing {
namespace {

TEST(BackKeyTest, EscapeClosesTheTopPanelThenStepsBack) {
    GameRun run;
    ASSERT_TRUE(run.Play(kGuestToMap));
    // Two layers are opened over the map, the preparation screen and then the settings, so the two
    // presses of Escape below have different things to close.
    ASSERT_TRUE(run.Play("click map.stage.STAGE_1\nuntil prep.start 2"));
    ASSERT_TRUE(run.Play("click topbar.settings\nuntil settings.close 2"));
    ASSERT_TRUE(run.Play("key Escape"));
    EXPECT_FALSE(run.Shown("settings.close"));
    EXPECT_TRUE(run.Shown("prep.start")) << "one step at a time";
    ASSERT_TRUE(run.Play("key Escape"));
    EXPECT_FALSE(run.Shown("prep.start"));
    EXPECT_TRUE(run.Shown("map.stage.STAGE_1"));
}

TEST(BackKeyTest, InBattleEscapePausesAndResumesButNotOverTheEndScreens) {
    GameRun run;
    ASSERT_TRUE(run.Play(kGuestToMap));
    ASSERT_TRUE(run.Play("click map.stage.STAGE_1\nuntil prep.start 2\nclick prep.start"));
    // Automatic play carries the fight to its end, as the script makes no moves after this.
    ASSERT_TRUE(run.Play("until battle.auto 5\nclick battle.auto\nwait 3"));
    ASSERT_TRUE(run.Play("key Escape"));
    EXPECT_TRUE(run.Shown("pause.resume"));
    EXPECT_TRUE(run.Shown("pause.settings")) << "the settings are offered from the pause";
    EXPECT_FLOAT_EQ(run.World().GetTime().TimeScale(), 0.0f) << "the fight stands still";
    ASSERT_TRUE(run.Play("key Escape"));
    EXPECT_FALSE(run.Shown("pause.resume"));
    // Reaching the win title also shows that the second Escape set time running again. Over the
    // win screen, Escape neither opens the pause nor dismisses the screen.
    ASSERT_TRUE(run.Play("until win.title 300\nkey Escape"));
    EXPECT_FALSE(run.Shown("pause.resume"));
    EXPECT_TRUE(run.Shown("win.continue"));
}

TEST(BackKeyTest, EscapeInATextInputOnlyEndsTheEdit) {
    GameRun run;
    ASSERT_TRUE(run.Play(kToSignIn + "click login.start"));
    ASSERT_TRUE(run.Play("click login.username"));
    // Creating the panel from code takes no click, so the input under it keeps the focus. That
    // gives Escape two candidates at once, the edit and the panel; the assertion below confirms
    // the setup before the key is pressed.
    run.World().Instantiate("SettingsPanel");
    ASSERT_TRUE(run.Play("until settings.close 2"));
    auto& events = run.World().GetSystem<UiEventSystem>();
    ASSERT_NE(events.Focused(), nullptr) << "the user name input still has the focus";
    // The first press is used up by the edit; with the focus gone, the second one reaches the
    // panel.
    ASSERT_TRUE(run.Play("key Escape"));
    EXPECT_EQ(events.Focused(), nullptr);
    EXPECT_TRUE(run.Shown("settings.close")) << "the panel stays for the next Escape";
    ASSERT_TRUE(run.Play("key Escape"));
    EXPECT_FALSE(run.Shown("settings.close"));
}

} // namespace
} // namespace qelmo::testing
