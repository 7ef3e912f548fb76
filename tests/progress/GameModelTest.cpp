/*
 * Checks the progress a device keeps in its preferences (the last unlocked level, stars per stage
 * and tutorial flags), how it catches up with cached stage clears, and the pause and resume
 * listeners. Tests of lasting values write through one store and read through a second one opened
 * on the same file, so a value counts only once it has reached the disk. The setters and the
 * catch-up are not followed by a save here, so they have to save by themselves. Clears and
 * listeners belong to the client state, so the tests that use them keep one alive throughout.
 */
#include "progress/GameModel.hpp"
#include "TempDirectory.hpp"

#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"
#include "platform/PreferencesStore.hpp"
#include "player/ClientState.hpp"
#include "player/PlayerClearStage.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qelmo {
namespace {

class GameModelTest : public ::testing::Test {
protected:
    void SetUp() override { prefs_ = std::make_unique<PreferencesStore>(PrefsPath()); }

    std::string PrefsPath() const { return (directory_.Path() / "prefs").string(); }

    // A new store on the same file: what the next run of the app reads.
    PreferencesStore Reopened() const { return PreferencesStore(PrefsPath()); }

    // Declared before the store, so it is destroyed after it and the directory outlasts the store
    // that uses a file in it.
    qelmo::testing::TempDirectory directory_;
    std::unique_ptr<PreferencesStore> prefs_;
};

// The device's stars and last unlocked level after a win whose preferences save was lost:
// the store's clears bring them back at the next sign-in.
TEST_F(GameModelTest, StarsAndTheLastUnlockedLevelCatchUpWithTheStoresClears) {
    ClientState state;
    GameDatabase database;
    // The stage number ties a clear to its preference key: a clear of "STAGE_3" is looked up in
    // the database, found to be number 3 and kept as "RATING3".
    for (int number = 1; number <= 4; ++number) {
        Stage& stage = database.arena.Create<Stage>();
        stage.id = "STAGE_" + std::to_string(number);
        stage.stageNumberIntA = number;
        database.stages.push_back(&stage);
    }
    database.Setup();
    // The record goes into the client cache, which is where the catch-up finds it: it is given
    // only the preferences and the database.
    const auto clear = [](const std::string& stage, int best) {
        PlayerClearStage record;
        record.playerId = "p";
        record.dataId = stage;
        record.bestRating = best;
        PlayerClearStage::SetData(record);
    };
    // Values are read back with a default of 0, so an expected 0 also matches a key that was never
    // written.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> clears;      // stage id, best rating
        std::vector<std::pair<std::string, int>> prefsBefore; // key, value
        std::vector<std::pair<std::string, int>> prefsAfter;  // key, value read back
    };
    // A missing or out-of-range rating takes the store's best: the 7 becomes 2. A valid one is
    // left alone, so a stored 1 stays although the best is 3. The level rises to the highest
    // cleared number, as clears of stages 1 and 3 give 3, and is never lowered, as 4 stays 4 when
    // only stage 1 is cleared. A clear whose stage is not in the database changes nothing.
    const std::vector<Case> cases = {
        {"a win whose save was lost",
         {{"STAGE_1", 3}, {"STAGE_2", 2}},
         {{"RATING1", 3}, {"LAST_LEVEL_UNLOCKED", 1}},
         {{"RATING1", 3}, {"RATING2", 2}, {"LAST_LEVEL_UNLOCKED", 2}}},
        {"no progress on the device at all",
         {{"STAGE_1", 1}, {"STAGE_3", 3}},
         {},
         {{"RATING1", 1}, {"RATING3", 3}, {"LAST_LEVEL_UNLOCKED", 3}}},
        {"the latest win rated lower than the best is kept",
         {{"STAGE_1", 3}},
         {{"RATING1", 1}, {"LAST_LEVEL_UNLOCKED", 1}},
         {{"RATING1", 1}, {"LAST_LEVEL_UNLOCKED", 1}}},
        {"a rating out of range",
         {{"STAGE_2", 2}},
         {{"RATING2", 7}, {"LAST_LEVEL_UNLOCKED", 2}},
         {{"RATING2", 2}, {"LAST_LEVEL_UNLOCKED", 2}}},
        {"a level ahead of the store stays",
         {{"STAGE_1", 2}},
         {{"RATING1", 2}, {"LAST_LEVEL_UNLOCKED", 4}},
         {{"RATING1", 2}, {"LAST_LEVEL_UNLOCKED", 4}}},
        {"a clear of a stage the pack no longer has",
         {{"STAGE_GONE", 3}},
         {},
         {{"LAST_LEVEL_UNLOCKED", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerClearStage::ClearData();
        // The file is removed before the new store opens it. In the other order the store would
        // load the previous case's values.
        std::filesystem::remove(PrefsPath());
        prefs_ = std::make_unique<PreferencesStore>(PrefsPath());
        for (const auto& [stage, best] : c.clears) {
            clear(stage, best);
        }
        for (const auto& [key, value] : c.prefsBefore) {
            prefs_->SetInt(key, value);
        }
        // The starting values are put on disk first, so the reopened store below differs from them
        // only by what the catch-up itself saved.
        ASSERT_TRUE(prefs_->Save());
        GameModel::CatchUpWithClears(*prefs_, database);
        const PreferencesStore next = Reopened();
        for (const auto& [key, value] : c.prefsAfter) {
            EXPECT_EQ(next.GetInt(key, 0), value) << key;
        }
    }
}

TEST_F(GameModelTest, FreshDeviceHasLevelZeroAndNoTutorialShown) {
    EXPECT_EQ(GameModel::GetLastLevelUnlocked(*prefs_), 0);
    EXPECT_FALSE(GameModel::GetFormationTutorialDone(*prefs_));
    EXPECT_FALSE(GameModel::GetFormationTutorialBDone(*prefs_));
    EXPECT_FALSE(GameModel::GetFormationTutorialCDone(*prefs_));
    EXPECT_FALSE(GameModel::GetFormationTutorialDDone(*prefs_));
}

// The lower value 3 is ignored after 5, so replaying an early level cannot lock later ones again.
// The reopened store proves that the setter writes the file, on the first call and again when the
// level grows to 6.
TEST_F(GameModelTest, LastLevelOnlyGrowsAndIsKeptOnTheDevice) {
    GameModel::SetLastLevelUnlocked(*prefs_, 5);
    GameModel::SetLastLevelUnlocked(*prefs_, 3);
    EXPECT_EQ(GameModel::GetLastLevelUnlocked(*prefs_), 5);
    EXPECT_EQ(prefs_->GetInt("LAST_LEVEL_UNLOCKED"), 5);
    EXPECT_EQ(GameModel::GetLastLevelUnlocked(Reopened()), 5);

    GameModel::SetLastLevelUnlocked(*prefs_, 6);
    EXPECT_EQ(GameModel::GetLastLevelUnlocked(Reopened()), 6);
}

TEST_F(GameModelTest, EachTutorialFlagIsSetUnderItsOwnKeyAndStaysSet) {
    struct Case {
        const char* key;
        void (*set)(PreferencesStore&);
        bool (*get)(const PreferencesStore&);
    };
    const Case cases[] = {
        {"FORMATION_TUTORIAL", &GameModel::SetFormationTutorialDone,
         &GameModel::GetFormationTutorialDone},
        {"FORMATION_TUTORIALB", &GameModel::SetFormationTutorialBDone,
         &GameModel::GetFormationTutorialBDone},
        {"FORMATION_TUTORIALC", &GameModel::SetFormationTutorialCDone,
         &GameModel::GetFormationTutorialCDone},
        {"FORMATION_TUTORIALD", &GameModel::SetFormationTutorialDDone,
         &GameModel::GetFormationTutorialDDone},
    };
    for (const Case& flag : cases) {
        PreferencesStore prefs = Reopened();
        // The four cases share one file, so the flag saved by the case before must be wiped first.
        prefs.DeleteAll();
        flag.set(prefs);
        // Setting the flag a second time must leave the stored integer at 1, neither counting up
        // nor switching it off.
        flag.set(prefs);
        EXPECT_TRUE(flag.get(prefs)) << flag.key;
        EXPECT_EQ(prefs.GetInt(flag.key), 1) << flag.key;
        EXPECT_TRUE(flag.get(Reopened())) << flag.key;
        for (const Case& other : cases) {
            // Cases are told apart by address, which works because both loops take references into
            // the same array.
            if (&other != &flag) {
                EXPECT_FALSE(other.get(prefs)) << flag.key << " set " << other.key;
            }
        }
    }
}

// Only the integer 1 means done. Another number does not count, and neither does the text "1",
// because the types are not converted.
TEST_F(GameModelTest, AFlagIsSetOnlyWhenItsStoredIntegerIsOne) {
    prefs_->SetInt("FORMATION_TUTORIAL", 2);
    prefs_->SetString("FORMATION_TUTORIALB", "1");
    EXPECT_FALSE(GameModel::GetFormationTutorialDone(*prefs_));
    EXPECT_FALSE(GameModel::GetFormationTutorialBDone(*prefs_));
}

TEST(GameModelPauseTest, ListenersHearPauseAndResumeUntilRemoved) {
    ClientState clientState; // the listeners live with the client's state
    int paused = 0;
    int resumed = 0;
    // The returned id is the only handle for removing a listener, and pause and resume each have
    // their own add and remove calls.
    const int pauseId = GameModel::AddOnPause([&] { ++paused; });
    const int resumeId = GameModel::AddOnUnPause([&] { ++resumed; });

    GameModel::OnPauseInvoke();
    GameModel::OnUnPauseInvoke();
    GameModel::OnUnPauseInvoke();
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 2);

    GameModel::RemoveOnPause(pauseId);
    GameModel::RemoveOnUnPause(resumeId);
    GameModel::OnPauseInvoke();
    GameModel::OnUnPauseInvoke();
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 2);
}

TEST(GameModelPauseTest, AListenerMayRemoveItselfWhileBeingCalled) {
    ClientState clientState;
    int calls = 0;
    int otherCalls = 0;
    int selfId = 0;
    // The id is known only after the call returns, so the listener captures the variable by
    // reference and reads it when the first pause arrives.
    selfId = GameModel::AddOnPause([&] {
        ++calls;
        GameModel::RemoveOnPause(selfId);
    });
    const int otherId = GameModel::AddOnPause([&] { ++otherCalls; });

    GameModel::OnPauseInvoke();
    GameModel::OnPauseInvoke();
    // Both listeners hear the first pause and only the second one hears the next, giving 1 and 2.
    // A removal in the middle of a round must therefore not make the listener after it miss its
    // turn.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(otherCalls, 2);
    // This listener refers to a local counter, so it is taken off before the test ends.
    GameModel::RemoveOnPause(otherId);
}

} // namespace
} // namespace qelmo
