// The game as a process, playing every kind of preferences save it makes (every-preference.drive:
// consent, the sign-in, the sound switches and levels, automatic play and double speed, a won
// stage's stars), while the preferences file's disk fails or the game is killed at each write,
// sync and rename of those saves, one point per run. After every run the file holds the last
// complete save byte for byte (nothing before the first one): never part of a save, never
// wiped; it reads cleanly; and a save that failed was told to the player.
#include "SavedPreferences.hpp"
#include "TempDirectory.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace qelmo::testing {
namespace {

namespace fs = std::filesystem;

struct Played {
    int status = -1; // as `waitpid` gives it
    std::string log; // the game's stderr
};

class PreferencesFaultTest : public ::testing::Test {
protected:
    fs::path Data() const { return directory.Path() / "data"; }
    fs::path PreferencesFile() const { return Data() / "preferences.json"; }

    /// Plays the script on a fresh data directory with call `at` of `kind` (0: none) on the
    /// preferences file failed or killed at.
    Played Play(const std::string& kind, long at) {
        fs::remove_all(Data());
        fs::remove(directory.Path() / "saves");
        fs::remove(directory.Path() / "count");
        const char* preloaded = std::getenv("LD_PRELOAD");
        const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
        // The fault library goes first; a sanitized game does not need its runtime first.
        const std::string command =
            "exec env LD_PRELOAD='" + std::string(QELMO_FAULT_SHIM_PATH) +
            (preloaded != nullptr ? std::string(":") + preloaded : std::string()) +
            "' ASAN_OPTIONS='" +
            (sanitizerOptions != nullptr ? std::string(sanitizerOptions) + ":" : std::string()) +
            "verify_asan_link_order=0' QELMO_FAULT_PATH='" + PreferencesFile().string() +
            "' QELMO_FAULT_KIND=" + kind + " QELMO_FAULT_AT=" + std::to_string(at) +
            " QELMO_FAULT_COUNT='" + directory.File("count") + "' QELMO_FAULT_SAVES='" +
            directory.File("saves") + "' SDL_AUDIODRIVER=dummy '" + QELMO_GAME_PATH +
            "' --content '" QELMO_SOURCE_DIR "/content/default' --data '" + Data().string() +
            "' --seed 1 --headless --drive '" QELMO_SOURCE_DIR
            "/tests/game/scripts/every-preference.drive' >/dev/null 2>'" +
            directory.File("log") + "'";
        Played played;
        played.status = std::system(command.c_str());
        played.log = FileContents(directory.Path() / "log");
        return played;
    }

    long CountedCalls() const {
        long count = 0;
        std::ifstream(directory.Path() / "count") >> count;
        return count;
    }

    std::vector<std::string> PreferencesProblems() const {
        return SavedPreferencesProblems(PreferencesFile(), directory.Path() / "saves");
    }

    TempDirectory directory;
};

TEST_F(PreferencesFaultTest, AKillAtAnyStepOfAPreferencesSaveLeavesTheLastCompleteSave) {
    const Played clean = Play("kill", 0);
    ASSERT_TRUE(WIFEXITED(clean.status) && WEXITSTATUS(clean.status) == 0) << clean.log;
    const long points = CountedCalls();
    const std::size_t saves = CompleteSaves(directory.Path() / "saves").size();
    ASSERT_GT(points, 0) << "the fault library saw no write, sync or rename";
    int kept = 0;
    for (long at = 1; at <= points; ++at) {
        SCOPED_TRACE(::testing::Message() << "killed at call " << at << " of " << points);
        const Played killed = Play("kill", at);
        EXPECT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL)
            << "the game was not killed there: " << killed.log;
        const std::vector<std::string> problems = PreferencesProblems();
        for (const std::string& problem : problems) {
            ADD_FAILURE() << problem;
        }
        kept += problems.empty() ? 1 : 0;
    }
    std::printf("%zu preferences saves, %ld kills at their writes, syncs and renames: the last "
                "complete save kept %d times\n",
                saves, points, kept);
}

TEST_F(PreferencesFaultTest, AFailedPreferencesSaveIsToldAndLeavesTheLastCompleteSave) {
    for (const std::string kind : {"write", "sync"}) {
        SCOPED_TRACE(kind);
        Play(kind, 0);
        const long points = CountedCalls();
        ASSERT_GT(points, 0) << "the fault library saw no call";
        int told = 0;
        for (long at = 1; at <= points; ++at) {
            SCOPED_TRACE(::testing::Message() << "failed at call " << at << " of " << points);
            const Played failed = Play(kind, at);
            // The script may stop at the message that covers its next step; the game does not.
            EXPECT_TRUE(WIFEXITED(failed.status)) << "the game crashed: " << failed.log;
            EXPECT_NE(failed.log.find("Cannot save preferences"), std::string::npos)
                << "the fault did not land in a save: " << failed.log;
            const bool wasTold = failed.log.find("OnGameServiceError: ERROR_SETTINGS_NOT_SAVED") !=
                                 std::string::npos;
            EXPECT_TRUE(wasTold) << "a failed save was silent: " << failed.log;
            told += wasTold ? 1 : 0;
            for (const std::string& problem : PreferencesProblems()) {
                ADD_FAILURE() << problem;
            }
        }
        std::printf("%ld %s faults in preferences saves: %d told to the player\n", points,
                    kind.c_str(), told);
    }
}

} // namespace
} // namespace qelmo::testing
