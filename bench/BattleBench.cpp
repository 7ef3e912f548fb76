// Simulated fights per second: a stage of three waves of three foes against a team of three,
// fought headless with automatic play exactly as `qelmo-cli sim` fights it (through the
// service's stage start and finish on a throw-away store), without the event log; and a
// long sim of the starter pack's STAGE_3, to show the cost per fight stays flat.
#include "BenchSpread.hpp"
#include "app/cli/SimRunner.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace qelmo;

void BM_FightThreeWavesOfThree(benchmark::State& state) {
    ContentPack pack =
        LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "tests/packs/starter");
    if (!pack.Ok()) {
        state.SkipWithError("the starter pack did not load");
        return;
    }
    GameDatabase& database = *pack.database;
    Stage& stage = database.arena.Create<Stage>();
    stage.id = "BENCH_THREE_BY_THREE";
    stage.stageNumberIntA = 3;
    // Foes are content the database does not register; take them from a starter stage.
    const auto* source = dynamic_cast<const Stage*>(database.stagesById.Find("STAGE_2"));
    if (!source || source->waves.empty() || source->waves[0].foes.size() < 3) {
        state.SkipWithError("the starter pack's STAGE_2 no longer opens with three foes");
        return;
    }
    for (int wave = 0; wave < 3; ++wave) {
        StageWave foes;
        for (int slot = 0; slot < 3; ++slot) {
            foes.foes.push_back(
                {source->waves[0].foes[static_cast<std::size_t>(slot)].character, 1});
        }
        stage.waves.push_back(foes);
    }
    database.stages.push_back(&stage);
    database.Setup();

    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / "qelmo-bench-battle";
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    {
        cli::SimSettings settings;
        settings.team = {{"CHAR_KNIGHT", 8}, {"CHAR_ARCHER", 8}, {"CHAR_MAGE", 8}};
        cli::SimRunner sim(settings, database, directory);
        if (auto problem = sim.SignIn()) {
            state.SkipWithError(problem->c_str());
            return;
        }
        std::string out;
        int run = 0;
        for (auto _ : state) {
            if (auto problem = sim.Run(run++, stage, out)) {
                state.SkipWithError(problem->c_str());
                break;
            }
            out.clear();
        }
        state.SetItemsProcessed(run);
        state.counters["winRate"] = run > 0 ? static_cast<double>(sim.Wins()) / run : 0;
        state.counters["meanTurns"] = run > 0 ? static_cast<double>(sim.TotalTurns()) / run : 0;
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_FightThreeWavesOfThree)->Unit(benchmark::kMicrosecond);

/// The median of a window of per-run times.
double Median(std::vector<double> values) {
    std::nth_element(values.begin(),
                     values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

/// The processor time this thread has used, in microseconds: unlike the wall clock it does
/// not count the time other work on a busy machine takes the core away.
double ThreadMicroseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The frozen pack's STAGE_3 (three waves, about 37 turns for a level-1 knight and archer),
// 20,000 runs on one sim as `qelmo-cli sim --runs 20000` fights them: fights per second over
// all of them, and the cost of runs 1 to 1,000 and of the last 1,000 side by side, each as
// the window's mean wall time per run (`first1k_us`, `last1k_us`, `growth` the last over the
// first), its mean processor time per run (`first1k_cpu_us`, `last1k_cpu_us`, `cpuGrowth`)
// and its median run (`first1k_p50_us`, `last1k_p50_us`, `p50Growth`), the last two being
// the ones a busy machine disturbs least.
void BM_TwentyThousandStarterStage3Fights(benchmark::State& state) {
    constexpr int kRuns = 20000;
    constexpr int kWindow = 1000;
    ContentPack pack =
        LoadContentPack(std::filesystem::path(QELMO_SOURCE_DIR) / "tests/packs/starter");
    const auto* stage =
        pack.Ok() ? dynamic_cast<const Stage*>(pack.database->stagesById.Find("STAGE_3")) : nullptr;
    if (stage == nullptr) {
        state.SkipWithError("the starter pack or its STAGE_3 did not load");
        return;
    }
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / "qelmo-bench-battle-stage3";
    for (auto _ : state) {
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        cli::SimSettings settings;
        settings.team = {{"CHAR_KNIGHT", 1}, {"CHAR_ARCHER", 1}};
        cli::SimRunner sim(settings, *pack.database, directory);
        if (auto problem = sim.SignIn()) {
            state.SkipWithError(problem->c_str());
            break;
        }
        std::string out;
        using Clock = std::chrono::steady_clock;
        std::vector<double> firstRuns;
        std::vector<double> lastRuns;
        double firstCpu = 0;
        double lastCpu = 0;
        double windowCpu = ThreadMicroseconds();
        const Clock::time_point start = Clock::now();
        for (int run = 0; run < kRuns; ++run) {
            if (run == kRuns - kWindow) {
                windowCpu = ThreadMicroseconds();
            }
            const Clock::time_point runStart = Clock::now();
            if (auto problem = sim.Run(run, *stage, out)) {
                state.SkipWithError(problem->c_str());
                return;
            }
            const double microseconds =
                std::chrono::duration<double, std::micro>(Clock::now() - runStart).count();
            out.clear();
            if (run < kWindow) {
                firstRuns.push_back(microseconds);
            } else if (run >= kRuns - kWindow) {
                lastRuns.push_back(microseconds);
            }
            if (run == kWindow - 1) {
                firstCpu = (ThreadMicroseconds() - windowCpu) / kWindow;
            }
        }
        lastCpu = (ThreadMicroseconds() - windowCpu) / kWindow;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const auto mean = [](const std::vector<double>& values) {
            double sum = 0;
            for (double value : values) {
                sum += value;
            }
            return sum / static_cast<double>(values.size());
        };
        state.counters["fightsPerSecond"] = kRuns / seconds;
        state.counters["first1k_us"] = mean(firstRuns);
        state.counters["last1k_us"] = mean(lastRuns);
        state.counters["growth"] = mean(lastRuns) / mean(firstRuns);
        state.counters["first1k_cpu_us"] = firstCpu;
        state.counters["last1k_cpu_us"] = lastCpu;
        state.counters["cpuGrowth"] = lastCpu / firstCpu;
        state.counters["first1k_p50_us"] = Median(firstRuns);
        state.counters["last1k_p50_us"] = Median(lastRuns);
        state.counters["p50Growth"] = Median(lastRuns) / Median(firstRuns);
        state.counters["meanTurns"] = static_cast<double>(sim.TotalTurns()) / kRuns;
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_TwentyThousandStarterStage3Fights)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
