// `qelmo-cli` run as a child process (the sim, the campaign), and the digest that pins what a
// fight logs: shared by the suites that check the command line and the fights of the frozen
// packs.
#pragma once

#include "TempDirectory.hpp"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace qelmo::testing {

struct SimOutcome {
    std::string out;
    std::string err;
    int code = -1;
};

/// Runs `qelmo-cli COMMAND ARGUMENTS` with no input and returns its output and exit code.
inline SimOutcome RunCli(const char* subcommand, const std::string& arguments) {
    // Tests run in parallel processes, so each run keeps its stderr in a directory of its own.
    const TempDirectory directory;
    const std::string errFile = directory.File("cli.err");
    const std::string command = std::string(QELMO_CLI_PATH) + " " + subcommand + " " + arguments +
                                " 2>" + errFile + " </dev/null; echo \"exit $?\"";
    SimOutcome outcome;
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
    return outcome;
}

/// Runs `qelmo-cli sim ARGUMENTS` with no input and returns its output and exit code.
inline SimOutcome RunSim(const std::string& arguments) {
    return RunCli("sim", arguments);
}

/// The event lines of each run of a sim's `--log` output, run by run.
inline std::vector<std::string> RunEventLines(const std::string& out) {
    std::vector<std::string> runs(1);
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end == std::string::npos ? end : end - at + 1);
        at = end == std::string::npos ? out.size() : end + 1;
        if (line.find("\"ev\"") != std::string::npos) {
            runs.back() += line;
        } else if (line.find("\"run\":") != std::string::npos) {
            runs.emplace_back();
        }
    }
    runs.pop_back(); // after the last run's summary
    return runs;
}

/// Each run of a sim's `--log` output `out`, whose replays went to `replays`, fought again
/// from its file with `qelmo-cli replay` on `pack`: the same lines, byte for byte.
inline void ExpectEachRunReplaysLineForLine(const std::string& out, const TempDirectory& replays,
                                            const std::string& pack) {
    const std::vector<std::string> runs = RunEventLines(out);
    ASSERT_FALSE(runs.empty());
    for (std::size_t run = 0; run < runs.size(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const SimOutcome replayed =
            RunCli("replay",
                   replays.File("run-" + std::to_string(run) + ".qreplay") + " --content " + pack);
        ASSERT_EQ(replayed.code, 0) << replayed.err;
        EXPECT_EQ(replayed.out, runs[run]);
    }
}

/// The sim's output without its closing summary, which holds the wall-clock time: every
/// line left is the fight. Empty when there is no summary line.
inline std::string FightLines(const std::string& out) {
    if (out.size() < 2) {
        return {};
    }
    const std::size_t summaryAt = out.rfind('\n', out.size() - 2);
    return summaryAt == std::string::npos ? std::string() : out.substr(0, summaryAt + 1);
}

/// FNV-1a over the text: small, stable across platforms and enough to notice any change.
inline std::uint64_t Digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

} // namespace qelmo::testing
