// The battle bar: the wave counter, the two switches kept in the preferences, and the pause
// button that stops the fight until the player continues.
#include "BattleScreensFixture.hpp"

#include "engine/core/Time.hpp"
#include "engine/ui/UiToggle.hpp"
#include "service/Consts.hpp"
#include "ui/battle/UIGamePlay.hpp"
#include "ui/battle/UIPauseGame.hpp"

namespace qelmo::testing {
namespace {

using UIGamePlayTest = BattleScreensFixture;

TEST_F(UIGamePlayTest, WaveTextCountsTheWavesOnceTheFirstIsIn) {
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    StartRun(*buffedStage);
    engine->RunFrame();
    EXPECT_EQ(Text("battle.wave"), "") << "before the first wave";
    // The wait ends as soon as the count changes; the extra frame gives the bar time to take it up
    // before its text is read.
    ASSERT_TRUE(RunUntil([&] { return Manager().currentWave == 1; }));
    engine->RunFrame();
    EXPECT_EQ(Text("battle.wave"), "Wave 1/2");
    // A fight that ends during wave 1 also ends this wait, so the failure shows in the text check
    // below instead of after a long wait.
    ASSERT_TRUE(RunUntil([&] { return Manager().currentWave == 2 || FightEnded(); }));
    engine->RunFrame();
    EXPECT_EQ(Text("battle.wave"), "Wave 2/2");
}

TEST_F(UIGamePlayTest, SwitchesStartFromThePreferencesAndWriteThemBack) {
    SignIn();
    // Set before the run starts so the bar finds it on opening. The auto-play key stays unset,
    // which covers the off default as well.
    preferences->SetInt(Consts::KeyIsSpeedMultiply, 1);
    StartRun(*buffedStage);
    engine->RunFrame();
    EXPECT_FALSE(screens->gamePlay->toggleAutoPlay->IsOn());
    EXPECT_TRUE(screens->gamePlay->toggleSpeedMultiply->IsOn());

    // Each click flips its switch, auto from off to on and speed from on to off, so both
    // directions are covered.
    Click("battle.auto");
    Click("battle.speed");
    EXPECT_TRUE(Manager().IsAutoPlay());
    EXPECT_FALSE(Manager().IsSpeedMultiply());
    // A second store opened on the same file reads what was written to disk, not the values the
    // running game holds in memory.
    PreferencesStore stored((directory.Path() / "prefs.json").string());
    EXPECT_EQ(stored.GetInt(Consts::KeyIsAutoPlay), 1) << "saved at once";
    EXPECT_EQ(stored.GetInt(Consts::KeyIsSpeedMultiply), 0);
}

TEST_F(UIGamePlayTest, PauseStopsTheFightUntilContinue) {
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    StartRun(*buffedStage);
    // Pausing while a unit has the turn gives the check on the active character below something to
    // compare.
    ASSERT_TRUE(RunUntil([&] { return Manager().activeCharacter.Get() != nullptr; }));
    Click("battle.pause");
    EXPECT_TRUE(Shown("pause.resume"));
    engine->RunFrame();
    EXPECT_EQ(GameWorld().GetTime().TimeScale(), 0.0f);
    // Flattens hp, turn count and z position of each candidate into one list, so a single exact
    // comparison also catches a unit joining or leaving.
    auto state = [&] {
        std::vector<float> values;
        for (CharacterEntity* unit : Manager().TurnCandidates()) {
            values.push_back(unit->hp);
            values.push_back(static_cast<float>(unit->currentTimeCount));
            values.push_back(unit->GetTransform().Position().z);
        }
        return values;
    };
    const std::vector<float> before = state();
    const CharacterEntity* active = Manager().activeCharacter.Get();
    for (int frame = 0; frame < 30; ++frame) {
        // When the skip returns false a plain frame runs instead, so no round passes without
        // trying to move the fight on.
        if (!engine->SkipToNextTimer(1.0)) {
            engine->RunFrame();
        }
    }
    EXPECT_EQ(state(), before) << "nothing moves while paused";
    EXPECT_EQ(Manager().activeCharacter.Get(), active);
    Click("pause.resume");
    EXPECT_FALSE(screens->pause->IsVisible());
    engine->RunFrame();
    // The speed switch was not turned on in this test, so the scale to come back to is 1.
    EXPECT_EQ(GameWorld().GetTime().TimeScale(), 1.0f);
}

} // namespace
} // namespace qelmo::testing
