// The fight's sound effects in the running game: a won stage plays hits, deaths and the win by name
// in the effects group, and the screens' summary still hears every event.
#include "GameRun.hpp"
#include "SignInRoute.hpp"

#include "audio/GameSounds.hpp"
#include "engine/audio/AudioSystem.hpp"

#include <algorithm>

namespace qelmo::testing {
namespace {

TEST(BattleSoundsTest, AWonStagePlaysItsHitsDeathsAndTheWin) {
    GameRun run;
    ASSERT_TRUE(run.Play(kGuestToMap));
    ASSERT_TRUE(run.Play(R"(
click map.stage.STAGE_1
until prep.start 2
click prep.start
until battle.auto 5
click battle.auto
until win.title 300
)"));
    const std::vector<std::string>& played = run.Program().Context().audio.PlayedSounds();
    const auto count = [&](const char* sound) {
        return std::count(played.begin(), played.end(), sound);
    };
    EXPECT_GT(count(GameSounds::Hit) + count(GameSounds::Critical), 0);
    EXPECT_GT(count(GameSounds::Death), 0) << "every foe of the stage falls";
    EXPECT_EQ(count(GameSounds::Win), 1);
    EXPECT_EQ(count(GameSounds::Lose), 0);
    EXPECT_NE(run.Text("win.summary.0.1"), "0") << "the summary still counts the damage dealt";
}

} // namespace
} // namespace qelmo::testing
