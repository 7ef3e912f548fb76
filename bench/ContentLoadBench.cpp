// Load time of content packs: the starter pack, the game's own pack (which must load in
// under 50 ms, so the game reaches its login quickly), and a generated pack of 5,000 items
// and 1,000 stages spread over several included files (the size a full game may reach).
#include "BenchSpread.hpp"
#include "content/ContentLoader.hpp"
#include "platform/Log.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using qelmo::ContentPack;
using qelmo::Largest;
using qelmo::LoadContentPack;
using qelmo::Smallest;

// Writes the generated pack once per process: items in five files, stages in one, all
// referring to each other by id.
std::filesystem::path GeneratedPack() {
    // The static's initializer runs on the first call only, so the library's repeated calls to the
    // benchmark reuse the same files instead of writing them again.
    static const std::filesystem::path directory = [] {
        const auto path = std::filesystem::temp_directory_path() / "qelmo-bench-large-pack";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::string database = R"({"include": [)";
        for (int file = 0; file < 5; ++file) {
            database +=
                (file ? "," : "") + std::string("\"items") + std::to_string(file) + ".json\"";
        }
        // Every generated item names tier T, and every character model M, so both must be defined
        // here. S0 is the head of the stage chain.
        database += R"(, "stages.json"],
            "itemTiers": [{"id": "T", "maxLevel": 30, "expTable": {"minValue": 10, "maxValue": 900, "growth": 1.5}}],
            "models": [{"id": "M", "parts": [{"shape": "Capsule", "size": [0.5, 1.6, 0.5]}]}],
            "unlockStages": ["S0"]})";
        std::ofstream(path / "database.json") << database;
        for (int file = 0; file < 5; ++file) {
            std::string items = R"({"items": [)";
            // Ids run on across the files: file 2 holds items 2000 to 2999. Even numbers become
            // characters (C0 to C4998), odd ones equipment (E1 to E4999).
            for (int i = file * 1000; i < (file + 1) * 1000; ++i) {
                const std::string id = std::to_string(i);
                // The first item of each file takes no comma, since each file opens its own array.
                items += i % 1000 ? "," : "";
                if (i % 2 == 0) {
                    items +=
                        R"({"class": "CharacterItem", "id": "C)" + id + R"(", "title": "Hero )" +
                        id +
                        R"(", "itemTier": "T", "model": "M", "attributes": {"hp": {"minValue": 100, "maxValue": 2000, "growth": 1.2}, "pAtk": {"minValue": 10, "maxValue": 200, "growth": 1.2}}})";
                } else {
                    // Each piece evolves into the next odd id, E1 into E3. E4999 wraps round to
                    // E1, because E5001 does not exist.
                    items +=
                        R"({"class": "EquipmentItem", "id": "E)" + id +
                        R"(", "itemTier": "T", "equippablePositions": ["WEAPON"], "extraAttributes": {"critChance": 0.05}, "evolveInfo": {"evolveItem": "E)" +
                        std::to_string(i == 4999 ? 1 : i + 2) +
                        R"(", "requiredMaterials": [{"item": "C0", "amount": 2}]}})";
                }
            }
            // The temporary stream closes at the end of the statement, so the file is complete on
            // disk before a load reads it.
            std::ofstream(path / ("items" + std::to_string(file) + ".json")) << items << "]}";
        }
        std::string stages = R"({"stages": [)";
        for (int i = 0; i < 1000; ++i) {
            const std::string id = std::to_string(i);
            // Stage i rewards E(2i+1) and fields C(2i) beside C0, so stage 999 uses E1999 and
            // C1998, both within the generated ids. It also unlocks the next stage, except the
            // last, whose list stays empty.
            stages += (i ? "," : "") + std::string(R"({"id": "S)") + id + R"(", "stageNumber": ")" +
                      id + R"(", "stageNumberIntA": )" + id +
                      R"(, "requireStamina": 5, "rewardItems": [{"item": "E)" +
                      std::to_string(i * 2 + 1) +
                      R"(", "amount": 1, "randomRate": 0.2}], "unlockStages": [)" +
                      (i < 999 ? "\"S" + std::to_string(i + 1) + "\"" : "") +
                      R"(], "waves": [{"foes": [{"character": "C)" + std::to_string(i * 2) +
                      R"(", "level": 3}, {"character": "C0", "level": 2}]}]})";
        }
        std::ofstream(path / "stages.json") << stages << "]}";
        return path;
    }();
    return directory;
}

// Times whole loads of one pack. The pack is local to the loop body, so freeing its database
// counts towards each iteration too.
void LoadPack(benchmark::State& state, const std::filesystem::path& directory) {
    // An empty sink keeps the cost of writing log lines out of the timing.
    const auto previous = qelmo::Log::SetSink([](qelmo::LogLevel, std::string_view) {});
    for (auto _ : state) {
        ContentPack pack = LoadContentPack(directory);
        if (!pack.Ok()) {
            // Leaving by break rather than return lets the previous log sink be put back below.
            state.SkipWithError("the pack did not load");
            break;
        }
        benchmark::DoNotOptimize(pack.database.get());
    }
    qelmo::Log::SetSink(previous);
}

void BM_LoadStarterPack(benchmark::State& state) {
    LoadPack(state, QELMO_SOURCE_DIR "/tests/packs/starter");
}
BENCHMARK(BM_LoadStarterPack)->Unit(benchmark::kMillisecond);

void BM_LoadGamePack(benchmark::State& state) {
    LoadPack(state, QELMO_SOURCE_DIR "/content/default");
}
BENCHMARK(BM_LoadGamePack)->Unit(benchmark::kMillisecond);

void BM_LoadLargePack(benchmark::State& state) {
    state.SetLabel("goal < 20 ms");
    // The argument is evaluated before the timed loop starts, so writing the pack is not measured.
    LoadPack(state, GeneratedPack());
}
// Min and max are taken over the five repetitions' results, not over single loads.
BENCHMARK(BM_LoadLargePack)
    ->Repetitions(5)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
