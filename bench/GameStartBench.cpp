// How fast the game opens: the `qelmo` program started as a player starts it, in a window,
// timed from the process start to its first drawn frame and to an interactive sign-in
// screen (the start prompt shown and pressable). The program is driven by a script whose
// first step prints the controls (so the first line marks the first frame) and which then
// waits for the start prompt and prints again. Two cases: a first start (the consent screen
// comes first; the time to it is reported) and a returning player's start (consent given,
// straight to sign-in). Goals: first frame under 400 ms, sign-in under 1 s.
// Run: xvfb-run -a -s "-screen 0 1280x720x24" build/bin/game_start_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct StartTimes {
    double firstFrameMs = 0;
    double signInMs = 0; // 0: never reached
};

fs::path MakeDirectory(const std::string& name) {
    fs::path path = fs::temp_directory_path() /
                    ("qelmo-start-bench-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

// Runs the game once on `data` with `script`, timing the lines it prints.
StartTimes RunOnce(const fs::path& data, const fs::path& script) {
    const std::string command = std::string("SDL_AUDIODRIVER=dummy ") + QELMO_GAME_PATH +
                                " --content " QELMO_SOURCE_DIR "/tests/packs/starter --data " +
                                data.string() + " --seed 1 --drive " + script.string() +
                                " 2>/dev/null";
    StartTimes times;
    const Clock::time_point start = Clock::now();
    FILE* game = ::popen(command.c_str(), "r");
    if (game == nullptr) {
        return times;
    }
    char line[4096];
    while (std::fgets(line, sizeof line, game) != nullptr) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (times.firstFrameMs == 0) {
            times.firstFrameMs = ms;
        }
        if (times.signInMs == 0 &&
            std::string_view(line).find("\"login.start\"") != std::string::npos) {
            times.signInMs = ms;
        }
    }
    ::pclose(game);
    return times;
}

void Report(benchmark::State& state, std::vector<StartTimes> runs) {
    const auto mean = [&](double StartTimes::*field) {
        double sum = 0;
        for (const StartTimes& run : runs) {
            sum += run.*field;
        }
        return sum / static_cast<double>(runs.size());
    };
    const auto worst = [&](double StartTimes::*field) {
        double most = 0;
        for (const StartTimes& run : runs) {
            most = std::max(most, run.*field);
        }
        return most;
    };
    state.counters["first_frame_mean_ms"] = mean(&StartTimes::firstFrameMs);
    state.counters["first_frame_max_ms"] = worst(&StartTimes::firstFrameMs);
    state.counters["sign_in_mean_ms"] = mean(&StartTimes::signInMs);
    state.counters["sign_in_max_ms"] = worst(&StartTimes::signInMs);
}

constexpr int kRuns = 10;

// A first start: the consent screen, then sign-in once it is accepted (the time to accept
// is the script's, a few frames).
void FirstStart(benchmark::State& state) {
    const fs::path work = MakeDirectory("first");
    const fs::path script = work / "first.drive";
    std::ofstream(script) << "dump\nclick privacy.agree\nclick privacy.accept\n"
                             "until login.start 10\ndump\n";
    std::vector<StartTimes> runs;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            fs::remove_all(work / "data");
            runs.push_back(RunOnce(work / "data", script));
        }
    }
    fs::remove_all(work);
    if (std::any_of(runs.begin(), runs.end(),
                    [](const StartTimes& run) { return run.signInMs == 0; })) {
        state.SkipWithError("the sign-in screen never showed (run under xvfb-run)");
        return;
    }
    Report(state, runs);
}
BENCHMARK(FirstStart)->Iterations(1)->Unit(benchmark::kMillisecond);

// A returning player: consent given, the game opens on the sign-in screen.
void ReturningStart(benchmark::State& state) {
    const fs::path work = MakeDirectory("returning");
    const fs::path accept = work / "accept.drive";
    std::ofstream(accept) << "click privacy.agree\nclick privacy.accept\nuntil login.start 10\n";
    RunOnce(work / "data", accept);
    const fs::path script = work / "returning.drive";
    std::ofstream(script) << "dump\nuntil login.start 10\ndump\n";
    std::vector<StartTimes> runs;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            runs.push_back(RunOnce(work / "data", script));
        }
    }
    fs::remove_all(work);
    if (std::any_of(runs.begin(), runs.end(),
                    [](const StartTimes& run) { return run.signInMs == 0; })) {
        state.SkipWithError("the sign-in screen never showed (run under xvfb-run)");
        return;
    }
    Report(state, runs);
}
BENCHMARK(ReturningStart)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
