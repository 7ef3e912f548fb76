// The sign-in scene in the running game, over the real store: the panel after a failed
// resume, the service's errors in the shared dialog, guest sign-in with the name prompt,
// and the stored sign-in resumed on the next start.
#include "GameRun.hpp"
#include "SignInRoute.hpp"

#include "player/Player.hpp"

namespace qelmo::testing {
namespace {

TEST(SignInTest, AFreshDeviceGetsThePanelWithoutAnError) {
    GameRun run;
    ASSERT_TRUE(run.Play(kToSignIn));
    // The scene first offers only the start button; the panel opens after the click, once there is
    // no stored sign-in to resume.
    EXPECT_FALSE(run.Shown("login.panel"));
    ASSERT_TRUE(run.Play("click login.start\nuntil login.guest 2"));
    EXPECT_FALSE(run.Shown("login.start"));
    EXPECT_FALSE(run.Shown("dialog.ok")) << "a missing sign-in is no error";
}

TEST(SignInTest, ServiceErrorsShowTheirTextInTheSharedDialog) {
    struct Case {
        const char* name;
        const char* steps;
        const char* message;
    };
    // In the last case the first registration of alice succeeds with a dialog that mentions
    // logging in. Once that is dismissed, the same inputs are sent again and the name is taken.
    const Case cases[] = {
        {"empty inputs", "click login.login", "Username or password is empty"},
        {"wrong password",
         "click login.username\ntype nobody\nclick login.password\ntype secret\nclick login.login",
         "Username or password is invalid"},
        {"name taken",
         "click login.username\ntype alice\nclick login.password\ntype secret\n"
         "click login.register\nexpect dialog.content log in\nclick dialog.ok\n"
         "click login.register",
         "Username is already used"},
    };
    // A new game for each case, so neither typed inputs nor registered accounts carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run;
        ASSERT_TRUE(run.Play(kToSignIn));
        ASSERT_TRUE(run.Play("click login.start\nuntil login.login 2"));
        ASSERT_TRUE(run.Play(c.steps));
        EXPECT_EQ(run.Text("dialog.title"), "Error");
        EXPECT_EQ(run.Text("dialog.content"), c.message);
        // This holds for the last case too: registering alice does not sign her in.
        EXPECT_FALSE(Player::CurrentPlayer());
    }
}

TEST(SignInTest, AGuestIsAskedForANameAndResumedOnTheNextStart) {
    GameRun run;
    ASSERT_TRUE(run.Play(kToSignIn));
    // The empty name is tried first: it brings up an error dialog, and after that the prompt has
    // to come back so that a name can still be given.
    ASSERT_TRUE(run.Play(R"(
click login.start
click login.guest
until input.text 2
expect input.title Name
click input.ok
expect dialog.content Name is empty
click dialog.ok
until input.text 2
click input.text
type Tester
click input.ok
)"));
    ASSERT_TRUE(Player::CurrentPlayer());
    EXPECT_EQ(Player::CurrentPlayer()->profileName, "Tester");
    // Copied into a string of its own, so the id can still be compared after the restart.
    const std::string playerId = Player::CurrentPlayer()->id;

    // The second start runs over the data folder, the only place the sign-in can come back from.
    run.Start(run.directory.Path() / "data");
    ASSERT_TRUE(run.Play("until login.start 2\nclick login.start"));
    ASSERT_TRUE(Player::CurrentPlayer()) << "the stored sign-in is resumed";
    // The same id shows that the guest was resumed and not created a second time.
    EXPECT_EQ(Player::CurrentPlayer()->id, playerId);
    EXPECT_FALSE(run.Shown("login.panel"));
    EXPECT_FALSE(run.Shown("input.text")) << "a named player is not asked again";
}

} // namespace
} // namespace qelmo::testing
