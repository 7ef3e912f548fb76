// The consent screens in the running game: the start panel's gate, the preferences it keeps,
// the analytics switches, the skip once agreed, and the in-game panel's final opt-out.
#include "GameRun.hpp"
#include "SignInRoute.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiSelectable.hpp"
#include "privacy/LocalAnalytics.hpp"
#include "privacy/PrivacyPolicy.hpp"
#include "privacy/PrivacyScene.hpp"

namespace qelmo::testing {
namespace {

// The lookups are not checked for null, so call this only while the scene with the accept button
// is loaded. AcceptUsable has the same precondition.
float AcceptOpacity(GameRun& run) {
    return run.World().Find("privacy.accept")->GetComponent<UiCanvasGroup>()->Alpha();
}
// Opacity and usability sit in separate components, so one could change without the other; the
// tests check both.
bool AcceptUsable(GameRun& run) {
    return run.World().Find("privacy.accept")->GetComponent<UiSelectable>()->IsInteractable();
}

TEST(PrivacyConsentTest, FirstLaunchGatesTheAcceptButtonOnTheAgreeSwitch) {
    GameRun run;
    EXPECT_EQ(run.World().ActiveSceneName(), "Privacy");
    EXPECT_FALSE(run.Program().Context().analytics.Switches().enabled);
    EXPECT_FALSE(AcceptUsable(run));
    EXPECT_FLOAT_EQ(AcceptOpacity(run), 0.3f);
    EXPECT_TRUE(run.Shown("privacy.arrow.agree"));
    EXPECT_FALSE(run.Shown("privacy.arrow.accept"));
    // The failed click is the expected result here: Play returns false, and the script for the
    // agree switch then starts from the unchanged screen.
    EXPECT_FALSE(run.Play("click privacy.accept")) << "a dimmed button cannot be pressed";

    ASSERT_TRUE(run.Play("click privacy.agree"));
    EXPECT_TRUE(AcceptUsable(run));
    EXPECT_FLOAT_EQ(AcceptOpacity(run), 1.0f);
    EXPECT_FALSE(run.Shown("privacy.arrow.agree"));
    EXPECT_TRUE(run.Shown("privacy.arrow.accept"));

    ASSERT_TRUE(run.Play("click privacy.accept\nuntil login.start 2"));
    EXPECT_EQ(run.Preferences().GetInt(PrivacyPolicy::kAgreedStartPolicyKey), 1);
    // This reference points into the running program, so it must not be used after another Start,
    // which destroys that program.
    const AnalyticsSwitches& switches = run.Program().Context().analytics.Switches();
    EXPECT_TRUE(switches.enabled);
    EXPECT_TRUE(switches.startOnLaunch);
    // Agreeing turns analytics on but leaves tracking limited; the switch and the stored opt-out
    // key have to say the same.
    EXPECT_TRUE(switches.limitUserTracking);
    EXPECT_EQ(run.Preferences().GetInt(PrivacyPolicy::kOptOutKey), 1)
        << "every run begins with tracking limited";
}

TEST(PrivacyConsentTest, ALaunchAfterConsentGoesStraightToSignIn) {
    GameRun run;
    ASSERT_TRUE(run.Play(kToSignIn));
    // Start destroys the old program before it creates the new one, on the same directory the
    // constructor used. Nothing in memory survives, so the consent can only come from the saved
    // preferences.
    run.Start(run.directory.Path() / "data");
    run.Frames(2);
    EXPECT_EQ(run.World().ActiveSceneName(), "LoginSceneSQLite");
    EXPECT_TRUE(run.Shown("login.start"));
}

TEST(PrivacyConsentTest, TheFinalOptOutIsOfferedOnlyAfterConsent) {
    struct Case {
        bool agreed;
        bool withdrawShown;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.agreed);
        // A new run per case brings its own data directory, so the consent given in one case
        // cannot leak into the other.
        GameRun run;
        if (c.agreed) {
            ASSERT_TRUE(run.Play(kToSignIn));
        }
        // The panel is handed pointers into the run's own preferences, analytics and device, so
        // the run has to outlive it.
        OpenPrivacyPanel(run.World(), {&run.Preferences(),
                                       &run.Program().Context().analytics,
                                       &run.Program().Context().device,
                                       {},
                                       nullptr});
        run.Frames(3);
        EXPECT_TRUE(run.Shown("privacy.close"));
        EXPECT_EQ(run.Shown("privacy.withdraw"), c.withdrawShown);
        EXPECT_FALSE(run.Shown("privacy.links")) << "the starter pack sets no privacy address";
    }
}

TEST(PrivacyConsentTest, WithdrawingConsentSaysGoodbyeQuitsAndAsksAgainNextTime) {
    GameRun run;
    ASSERT_TRUE(run.Play(kToSignIn));
    OpenPrivacyPanel(run.World(), {&run.Preferences(),
                                   &run.Program().Context().analytics,
                                   &run.Program().Context().device,
                                   {},
                                   nullptr});
    ASSERT_TRUE(run.Play("click privacy.withdraw\nclick privacy.withdraw.confirm"));
    // The consent is cleared as soon as the withdrawal is confirmed, before the goodbye appears,
    // so it does not depend on the player waiting for the end.
    EXPECT_EQ(run.Preferences().GetInt(PrivacyPolicy::kAgreedStartPolicyKey), 0);
    EXPECT_FALSE(run.Shown("privacy.goodbye"));
    // The waits bracket the sequence: after 1.6 the goodbye is up but no quit is requested, and by
    // 3.1 in total the quit must have come.
    ASSERT_TRUE(run.Play("wait 1.6"));
    EXPECT_TRUE(run.Shown("privacy.goodbye"));
    EXPECT_FALSE(run.program->GetEngine().QuitRequested());
    // The quit may arrive during this wait and cut the script short, which makes Play return
    // false. Either outcome may go on, and the next line then demands the quit itself.
    ASSERT_TRUE(run.Play("wait 1.5") || run.program->GetEngine().QuitRequested());
    EXPECT_TRUE(run.program->GetEngine().QuitRequested());

    // The new program has a new engine, so the earlier quit request is gone, while the cleared
    // consent on disk brings the consent scene back.
    run.Start(run.directory.Path() / "data");
    run.Frames(2);
    EXPECT_EQ(run.World().ActiveSceneName(), "Privacy");
    EXPECT_TRUE(run.Shown("privacy.agree"));
}

} // namespace
} // namespace qelmo::testing
