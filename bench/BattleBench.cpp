// Simulated fights per second: a stage of three waves of three foes against a team of three,
// fought headless with automatic play exactly as `qelmo-cli sim` fights it (through the
// service's stage start and finish on a throw-away store), without the event log; and a
// long sim of the starter pack's STAGE_3, to show the cost per fight stays flat.
#include "app/cli/SimRunner.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

double Smallest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

double Largest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

// The frozen pack's STAGE_3 (three waves, about 37 turns for a level-1 knight and archer),
// 20,000 runs on one sim as `qelmo-cli sim --runs 20000` fights them: fights per second over
// all of them, and the mean cost of runs 1 to 1,000 and of the last 1,000 (`growth` is the
// last over the first).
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
        Clock::time_point windowStart = Clock::now();
        const Clock::time_point start = windowStart;
        double firstMicroseconds = 0;
        for (int run = 0; run < kRuns; ++run) {
            if (run == kRuns - kWindow) {
                windowStart = Clock::now();
            }
            if (auto problem = sim.Run(run, *stage, out)) {
                state.SkipWithError(problem->c_str());
                return;
            }
            out.clear();
            if (run == kWindow - 1) {
                firstMicroseconds =
                    std::chrono::duration<double, std::micro>(Clock::now() - windowStart).count() /
                    kWindow;
            }
        }
        const Clock::time_point end = Clock::now();
        const double lastMicroseconds =
            std::chrono::duration<double, std::micro>(end - windowStart).count() / kWindow;
        state.counters["fightsPerSecond"] =
            kRuns / std::chrono::duration<double>(end - start).count();
        state.counters["first1k_us"] = firstMicroseconds;
        state.counters["last1k_us"] = lastMicroseconds;
        state.counters["growth"] = lastMicroseconds / firstMicroseconds;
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
