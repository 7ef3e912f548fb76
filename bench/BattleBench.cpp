// Simulated fights per second: a stage of three waves of three foes against a team of three,
// fought headless with automatic play exactly as `qelmo-cli sim` fights it (through the
// service's stage start and finish on a throw-away store), without the event log.
#include "app/cli/SimRunner.hpp"
#include "content/ContentLoader.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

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

} // namespace

BENCHMARK_MAIN();
