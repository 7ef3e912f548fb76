// The console killed at random moments of a seeded script: the store stays sound and
// consistent, no opening is half done, nothing an answer reported is lost, and the next
// start resumes the sign-in. QELMO_KILL_RUNS sets the number of kills (12 by default).
#include "FaultHarness.hpp"

#include <chrono>
#include <cstdlib>
#include <random>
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

} // namespace
} // namespace qelmo::testing
