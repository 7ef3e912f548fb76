// `qelmo-cli sim` as a process: bad input ends with exit 1 and one line on stderr, and a
// seed may be any whole number from 0 to 2^64 - 1, as with the service console.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace qelmo::cli {
namespace {

struct Outcome {
    std::string out;
    std::string err;
    int code = -1;
};

Outcome RunSim(const std::string& arguments) {
    // Tests run in parallel processes, so each run gets a stderr file of its own.
    std::string errFile = ::testing::TempDir() + "qelmo-sim-err-XXXXXX";
    const int errFd = ::mkstemp(errFile.data());
    if (errFd >= 0) {
        ::close(errFd);
    }
    const std::string command = std::string(QELMO_CLI_PATH) + " sim " + arguments + " 2>" +
                                errFile + " </dev/null; echo \"exit $?\"";
    Outcome outcome;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        outcome.out.append(buffer, n);
    }
    ::pclose(pipe);
    const std::size_t exitAt = outcome.out.rfind("exit ");
    outcome.code = std::stoi(outcome.out.substr(exitAt + 5));
    outcome.out.erase(exitAt);
    if (std::FILE* file = std::fopen(errFile.c_str(), "r")) {
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file)) {
            outcome.err.append(buffer, n);
        }
        std::fclose(file);
    }
    std::remove(errFile.c_str());
    return outcome;
}

const std::string kPack = "--content " QELMO_SOURCE_DIR "/tests/packs/starter --stage STAGE_1 ";

TEST(SimCommandTest, BadInputEndsWithOneLineAndExitOne) {
    const char* cases[] = {
        "--stage STAGE_1 --team CHAR_KNIGHT",             // no content
        "--team CHAR_KNIGHT --seed",                      // a flag without its value
        "--team CHAR_KNIGHT --seed -1",                   // seeds are never negative
        "--team CHAR_KNIGHT --seed 18446744073709551616", // one past the largest seed
        "--team CHAR_KNIGHT --seed 12x",
        "--team CHAR_KNIGHT --runs 0",
        "--team CHAR_KNIGHT:0",
        "--team CHAR_KNIGHT,,CHAR_ARCHER",
        "--team CHAR_KNIGHT,-,-,CHAR_ARCHER", // the formation has three slots
        "--team NOBODY",
        "--team CHAR_KNIGHT --helper NOBODY:3",
        "--team CHAR_KNIGHT --what 1",
    };
    for (const char* arguments : cases) {
        SCOPED_TRACE(arguments);
        const std::string line = std::string(arguments).starts_with("--stage")
                                     ? std::string(arguments)
                                     : kPack + arguments;
        const Outcome outcome = RunSim(line);
        EXPECT_EQ(outcome.code, 1);
        EXPECT_TRUE(outcome.out.empty()) << outcome.out;
        EXPECT_TRUE(outcome.err.starts_with("qelmo-cli: sim: ")) << outcome.err;
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    }
}

TEST(SimCommandTest, AnySeedUpToTheLargestIsTakenAndReported) {
    struct Case {
        const char* seed;
        std::uint64_t reported;
    };
    const Case cases[] = {{"0", 0},
                          {"1000000000000000000", 1000000000000000000ULL},
                          {"18446744073709551615", 18446744073709551615ULL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        const Outcome outcome =
            RunSim(kPack + "--team CHAR_KNIGHT,-,CHAR_ARCHER --runs 1 --seed " + c.seed);
        ASSERT_EQ(outcome.code, 0) << outcome.err;
        const std::string firstLine = outcome.out.substr(0, outcome.out.find('\n'));
        const auto run = nlohmann::json::parse(firstLine);
        EXPECT_EQ(run["run"], 0);
        EXPECT_EQ(run["seed"].get<std::uint64_t>(), c.reported);
    }
}

} // namespace
} // namespace qelmo::cli
