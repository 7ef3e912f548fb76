// The console killed at random moments of a seeded script: the store stays sound and
// consistent, no opening is half done, nothing an answer reported is lost, the preferences
// read cleanly, and the next start resumes the sign-in. One script is loot box openings and
// sign-ins, the other the game's flows (wins, revives, openings, level-ups). QELMO_KILL_RUNS
// sets the number of kills of each (12 by default). The game's flows are also killed at each
// write, sync and rename of the preferences file in turn.
#include "FaultHarness.hpp"
#include "GameFlowScript.hpp"
#include "SavedPreferences.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <random>
#include <sys/wait.h>
#include <thread>

namespace qelmo::testing {
namespace {

int RunsFromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

TEST(ServiceKillTest, AKilledConsoleLosesNothingAndTheNextStartResumesTheSignIn) {
    constexpr int kOperations = 24;
    const int runs = RunsFromEnvironment("QELMO_KILL_RUNS", 12);
    FaultHarness harness;
    std::mt19937_64 random(20261225);
    int resumed = 0;
    int signedIn = 0;
    for (int run = 0; run < runs; ++run) {
        const std::uint64_t seed = random();
        SCOPED_TRACE(::testing::Message() << "run " << run << ", seed " << seed);
        harness.Reset();
        std::vector<std::string> answers;
        {
            ConsoleProcess console(harness.ConsoleArguments());
            console.Send(FaultHarness::Script(seed, kOperations));
            // The kill lands after a random number of answers, a random moment later:
            // between requests, inside one, or during start-up.
            const int answered = static_cast<int>(random() % (kOperations + 1));
            std::string line;
            for (int i = 0; i < answered && console.ReadLine(line); ++i) {
                answers.push_back(line);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
            console.Kill();
            for (const std::string& late : console.ReadAll()) {
                answers.push_back(late);
            }
        }
        harness.Record(answers);
        for (const std::string& problem : harness.CheckStore(true)) {
            ADD_FAILURE() << problem;
        }
        for (const std::string& problem : harness.CheckPreferences()) {
            ADD_FAILURE() << problem;
        }
        if (harness.SignedIn()) {
            ++signedIn;
            if (harness.Resumes()) {
                ++resumed;
            } else {
                ADD_FAILURE() << "the next start did not resume the sign-in";
            }
        }
    }
    RecordProperty("kills", runs);
    RecordProperty("resumed", resumed);
    std::printf("%d kills, %d after a sign-in, %d resumed\n", runs, signedIn, resumed);
}

TEST(ServiceKillTest, AKilledConsoleInTheGamesFlowsLosesNoReportedWinAndResumes) {
    constexpr int kOperations = 30;
    const int runs = RunsFromEnvironment("QELMO_KILL_RUNS", 12);
    FaultHarness harness;
    std::mt19937_64 random(20270104);
    int resumed = 0;
    std::map<std::string, int> answeredOk;
    for (int run = 0; run < runs; ++run) {
        const std::uint64_t seed = random();
        SCOPED_TRACE(::testing::Message() << "run " << run << ", seed " << seed);
        harness.Reset();
        GameFlowScript script(seed);
        {
            ConsoleProcess console(harness.ConsoleArguments());
            // Each request is made from the answers before it; the kill lands while the
            // request after a random number of answers runs, or just after it.
            script.Play(console, static_cast<int>(random() % (kOperations + 1)));
            console.Send(script.Next());
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
            console.Kill();
            for (const std::string& late : console.ReadAll()) {
                script.Observe(late);
            }
        }
        for (const auto& [op, count] : script.AnsweredOk()) {
            answeredOk[op] += count;
        }
        for (const std::string& problem : harness.CheckStore(true)) {
            ADD_FAILURE() << problem;
        }
        for (const std::string& problem : harness.CheckPreferences()) {
            ADD_FAILURE() << problem;
        }
        if (!script.PlayerId().empty()) {
            SqliteDatabase store((harness.Directory() / "store.sqlite3").string());
            for (const std::string& problem : script.Missing(store)) {
                ADD_FAILURE() << problem;
            }
            if (harness.Resumes(script.PlayerId())) {
                ++resumed;
            } else {
                ADD_FAILURE() << "the next start did not resume the sign-in";
            }
        }
    }
    std::printf("%d kills in the game's flows, %d resumed; answered ok before the kills:", runs,
                resumed);
    for (const auto& [op, count] : answeredOk) {
        std::printf(" %s %d", op.c_str(), count);
    }
    std::printf("\n");
}

TEST(ServiceKillTest, AKillAtEachStepOfAPreferencesSaveInTheGamesFlowsKeepsTheLastCompleteSave) {
    // The preferences file is saved at every sign-in (the first one and the token refreshes).
    // A seeded console plays the same requests every run, so each run is killed at the next
    // write, sync or rename of that file.
    constexpr int kRequests = 16;
    constexpr std::uint64_t kSeed = 11;
    FaultHarness harness;
    std::vector<std::string> arguments = harness.ConsoleArguments();
    arguments.insert(arguments.end(), {"--seed", "1"});
    const std::string preferences = (harness.Directory() / "prefs.json").string();
    const auto play = [&](GameFlowScript& script, long killAt) {
        harness.Reset();
        ConsoleProcess console(arguments,
                               harness.FaultEnvironment("kill", killAt, false, preferences));
        script.Play(console, kRequests);
        console.CloseInput();
        return console.Wait();
    };
    GameFlowScript clean(kSeed);
    play(clean, 0);
    const long points = harness.CountedCalls();
    ASSERT_GT(points, 0) << "the fault library saw no write, sync or rename of the preferences";
    int kept = 0;
    int resumed = 0;
    for (long at = 1; at <= points; ++at) {
        SCOPED_TRACE(::testing::Message() << "killed at call " << at << " of " << points);
        GameFlowScript script(kSeed);
        const int status = play(script, at);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed there";
        std::vector<std::string> problems =
            SavedPreferencesProblems(preferences, harness.SavesFile());
        for (const std::string& problem : harness.CheckStore(false)) {
            problems.push_back(problem);
        }
        if (!script.PlayerId().empty()) {
            SqliteDatabase store((harness.Directory() / "store.sqlite3").string());
            for (const std::string& problem : script.Missing(store)) {
                problems.push_back(problem);
            }
            if (harness.Resumes(script.PlayerId())) {
                ++resumed;
            } else {
                problems.push_back("the next start did not resume the sign-in");
            }
        }
        for (const std::string& problem : problems) {
            ADD_FAILURE() << problem;
        }
        kept += problems.empty() ? 1 : 0;
    }
    std::printf("%ld kills at the preferences' writes, syncs and renames in the game's flows: "
                "%d left the last complete save and a sound store, %d resumed a reported "
                "sign-in\n",
                points, kept, resumed);
}

} // namespace
} // namespace qelmo::testing
