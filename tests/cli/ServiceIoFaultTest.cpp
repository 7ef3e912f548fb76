// A failing disk under a real console: the n-th write or sync of the player store or of the
// preferences fails, once or from then on, while a seeded script runs (loot box openings and
// sign-ins, or the game's flows: wins, revives, openings, level-ups). No request may answer
// `ok` and then lose what it reported, an error answer must leave nothing half done and name
// the disk (never "ERROR_UNKNOW"), the preferences read cleanly, and the next start on a
// sound disk resumes the sign-in. By default a spread of fault points is tried;
// QELMO_FAULT_EVERY=1 tries every one.
#include "FaultHarness.hpp"
#include "GameFlowScript.hpp"

#include <cstdlib>

namespace qelmo::testing {
namespace {

constexpr int kOperations = 10;
constexpr std::uint64_t kSeed = 7;
constexpr int kPointsPerKind = 3;
constexpr int kFlowOperations = 24;

// An error answer of a failing disk names it; "ERROR_UNKNOW" would tell the player nothing.
void ExpectDiskErrors(const std::vector<std::string>& answers, int& failedAnswers) {
    for (const std::string& answer : answers) {
        if (answer.find("\"ok\":false") == std::string::npos) {
            continue;
        }
        ++failedAnswers;
        EXPECT_EQ(answer.find("ERROR_UNKNOW"), std::string::npos) << answer;
    }
}

class ServiceIoFaultTest : public ::testing::Test {
protected:
    /// Runs the script to its end under the fault; the answers.
    std::vector<std::string> Run(const std::string& kind, long failAt, bool persist) {
        ConsoleProcess console(harness.ConsoleArguments(),
                               harness.FaultEnvironment(kind, failAt, persist));
        console.Send(FaultHarness::Script(kSeed, kOperations));
        console.CloseInput();
        std::vector<std::string> answers = console.ReadAll();
        console.Wait();
        return answers;
    }

    /// Plays `kFlowOperations` requests of the game's flows under the fault.
    std::vector<std::string> RunFlows(GameFlowScript& script, const std::string& kind, long failAt,
                                      bool persist) {
        ConsoleProcess console(harness.ConsoleArguments(),
                               harness.FaultEnvironment(kind, failAt, persist));
        std::vector<std::string> answers = script.Play(console, kFlowOperations);
        console.CloseInput();
        console.Wait();
        return answers;
    }

    long CountedCalls(const std::string& kind, bool flows = false) {
        harness.Reset();
        if (flows) {
            GameFlowScript script(kSeed);
            RunFlows(script, kind, 0, false);
        } else {
            Run(kind, 0, false);
        }
        return harness.CountedCalls();
    }

    FaultHarness harness;
};

TEST_F(ServiceIoFaultTest, NoRequestAnswersOkAndLosesWhatItSaved) {
    const bool every = std::getenv("QELMO_FAULT_EVERY") != nullptr;
    int faults = 0;
    int failedAnswers = 0;
    for (const std::string kind : {"write", "sync"}) {
        const long calls = CountedCalls(kind);
        ASSERT_GT(calls, 0) << kind << ": the fault library saw no call";
        const long step = every ? 1 : std::max(1L, calls / kPointsPerKind);
        for (const bool persist : {false, true}) {
            for (long failAt = 1; failAt <= calls; failAt += step) {
                SCOPED_TRACE(::testing::Message() << kind << " " << failAt << " of " << calls
                                                  << (persist ? " and on" : " once"));
                harness.Reset();
                const std::vector<std::string> answers = Run(kind, failAt, persist);
                ++faults;
                // A store that cannot even be set up stops the console before any answer.
                if (!answers.empty()) {
                    EXPECT_EQ(answers.size(), static_cast<std::size_t>(kOperations + 1));
                }
                ExpectDiskErrors(answers, failedAnswers);
                harness.Record(answers);
                for (const std::string& problem : harness.CheckStore(false)) {
                    ADD_FAILURE() << problem;
                }
                for (const std::string& problem : harness.CheckPreferences()) {
                    ADD_FAILURE() << problem;
                }
                if (harness.SignedIn()) {
                    EXPECT_TRUE(harness.Resumes()) << "the next start did not resume the sign-in";
                }
            }
        }
    }
    std::printf("%d faults, %d error answers\n", faults, failedAnswers);
}

TEST_F(ServiceIoFaultTest, TheGamesFlowsLoseNoReportedWinUnderAFailingDisk) {
    const bool every = std::getenv("QELMO_FAULT_EVERY") != nullptr;
    int faults = 0;
    int failedAnswers = 0;
    int wins = 0;
    for (const std::string kind : {"write", "sync"}) {
        const long calls = CountedCalls(kind, true);
        ASSERT_GT(calls, 0) << kind << ": the fault library saw no call";
        const long step = every ? 1 : std::max(1L, calls / kPointsPerKind);
        for (const bool persist : {false, true}) {
            for (long failAt = 1; failAt <= calls; failAt += step) {
                SCOPED_TRACE(::testing::Message() << kind << " " << failAt << " of " << calls
                                                  << (persist ? " and on" : " once"));
                harness.Reset();
                GameFlowScript script(kSeed);
                const std::vector<std::string> answers = RunFlows(script, kind, failAt, persist);
                ++faults;
                wins += script.Wins();
                ExpectDiskErrors(answers, failedAnswers);
                for (const std::string& problem : harness.CheckStore(false)) {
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
                    EXPECT_TRUE(harness.Resumes(script.PlayerId()))
                        << "the next start did not resume the sign-in";
                }
            }
        }
    }
    std::printf("%d faults in the game's flows, %d error answers, %d reported wins kept\n", faults,
                failedAnswers, wins);
}

} // namespace
} // namespace qelmo::testing
