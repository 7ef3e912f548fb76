// The driver polled between frames, as the browser's page runs it: the caller runs every
// frame, a wait lasts its game time in frames, and a failing step ends the run with the same
// one line as a driven program prints.
#include "GameRun.hpp"

#include "engine/core/Time.hpp"

namespace qelmo::testing {
namespace {

struct PolledRun {
    int exitCode = 0;
    std::uint64_t framesRun = 0;     ///< frames the caller ran between polls
    std::uint64_t framesCounted = 0; ///< frames the world counted meanwhile
};

PolledRun PlayPolled(GameRun& run, const std::string& lines) {
    auto script = DriverScript::Parse(lines);
    EXPECT_TRUE(std::holds_alternative<DriverScript>(script));
    UiDriver driver(*run.program, std::get<DriverScript>(std::move(script)));
    PolledRun result;
    const std::uint64_t before = run.World().GetTime().FrameCount();
    while (driver.Poll()) {
        run.program->RunFrame();
        ++result.framesRun;
    }
    result.framesCounted = run.World().GetTime().FrameCount() - before;
    result.exitCode = driver.ExitCode();
    return result;
}

// Clicks by mouse and taps by finger take the player through the same screens.
TEST(UiDriverTest, PolledStepsRunOnlyTheCallersFrames) {
    for (const bool byTouch : {false, true}) {
        SCOPED_TRACE(byTouch ? "taps" : "clicks");
        GameRun run({}, byTouch);
        const PolledRun played = PlayPolled(run, R"(
click privacy.agree
click privacy.accept
until login.start 2
click login.start
until login.guest 2
click login.guest
until input.text 2
click input.text
type Tester
click input.ok
until map.stage.STAGE_1 5
)");
        EXPECT_EQ(played.exitCode, 0);
        EXPECT_GT(played.framesRun, 0u);
        EXPECT_EQ(played.framesCounted, played.framesRun) << "the driver ran frames of its own";
        EXPECT_TRUE(run.Shown("map.stage.STAGE_1"));
    }
}

TEST(UiDriverTest, AWaitLastsItsGameTimeInFrames) {
    struct Case {
        const char* script;
        std::uint64_t frames; // at 1/60 s a frame, after the first frame the driver asks for
    };
    const Case cases[] = {{"wait 0", 1}, {"wait 0.5", 31}, {"wait 1", 61}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        GameRun run;
        const PolledRun played = PlayPolled(run, c.script);
        EXPECT_EQ(played.exitCode, 0);
        EXPECT_NEAR(static_cast<double>(played.framesRun), static_cast<double>(c.frames), 1.0);
    }
}

TEST(UiDriverTest, AFailingStepEndsThePollingWithOneLine) {
    GameRun run;
    ::testing::internal::CaptureStderr();
    const PolledRun played =
        PlayPolled(run, "click privacy.agree\nclick nowhere\nclick privacy.accept");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(played.exitCode, 1);
    EXPECT_EQ(printed.rfind("qelmo: drive: line 2: click nowhere: no such control on screen; "
                            "on screen: ",
                            0),
              0u)
        << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
    EXPECT_TRUE(run.Shown("privacy.accept")) << "no step ran after the failure";
}

} // namespace
} // namespace qelmo::testing
