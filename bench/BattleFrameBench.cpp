// A battle's frames in the game itself: the program in a window (Mesa's software renderer
// under Xvfb, no vsync), driven from the consent screen to the first stage of the frozen
// starter pack with automatic play, then every frame of the fight is timed, input to
// present, for up to 1,500 frames. Reports the mean, 99th percentile and worst frame, and
// the process's resident memory in battle. Goals: mean under 8 ms, p99 under 16.7 ms,
// resident memory under 150 MB.
// Run: xvfb-run -a -s "-screen 0 1280x720x24" build/bin/battle_frame_bench
#include <benchmark/benchmark.h>

#include "app/game/GameContext.hpp"
#include "app/game/GameProgram.hpp"
#include "app/game/UiDriver.hpp"
#include "battle/scene/BattleScene.hpp"
#include "engine/core/World.hpp"
#include "platform/PreferencesStore.hpp"
#include "service/Consts.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 1500;

constexpr const char* kToBattle = R"(
click privacy.agree
click privacy.accept
click login.start
click login.guest
until input.text 2
click input.text
type Bench
click input.ok
until map.stage.STAGE_1 5
click map.stage.STAGE_1
until prep.start 2
click prep.start
)";

// Resident and peak resident memory of this process, in megabytes.
std::pair<double, double> ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double resident = 0;
    double peak = 0;
    while (status >> key) {
        double kilobytes = 0;
        if (key == "VmRSS:" && status >> kilobytes) {
            resident = kilobytes / 1024.0;
        } else if (key == "VmHWM:" && status >> kilobytes) {
            peak = kilobytes / 1024.0;
        }
    }
    return {resident, peak};
}

void BattleWindowed(benchmark::State& state) {
    const fs::path data =
        fs::temp_directory_path() / ("qelmo-battle-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    qelmo::GameOptions options;
    options.content = QELMO_SOURCE_DIR "/tests/packs/starter";
    options.data = data;
    options.seed = 1;
    options.vsync = false;     // measure the work, not the display's refresh
    options.frameClock = true; // the same fight whatever the machine's speed
    auto program = std::make_unique<qelmo::GameProgram>(options);
    if (!program->Start()) {
        state.SkipWithError("no window or GL 3.3 context (run under xvfb-run)");
        return;
    }
    program->Context().preferences.SetInt(qelmo::Consts::KeyIsAutoPlay, 1);
    auto script = qelmo::DriverScript::Parse(kToBattle);
    if (qelmo::UiDriver(*program, std::get<qelmo::DriverScript>(std::move(script))).Run() != 0 ||
        program->GetWorld().ActiveSceneName() != qelmo::kBattleSceneName) {
        state.SkipWithError("the battle did not start");
        return;
    }
    for (int i = 0; i < 30; ++i) { // meshes, shaders and text textures get made here
        program->RunFrame();
    }
    std::vector<double> milliseconds;
    std::pair<double, double> memory;
    for (auto _ : state) {
        milliseconds.clear();
        for (int i = 0;
             i < kFrames && program->GetWorld().ActiveSceneName() == qelmo::kBattleSceneName; ++i) {
            const auto start = std::chrono::steady_clock::now();
            program->RunFrame();
            const auto end = std::chrono::steady_clock::now();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        memory = ResidentMegabytes();
    }
    program.reset();
    fs::remove_all(data);
    std::vector<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    state.counters["frames"] = static_cast<double>(sorted.size());
    state.counters["frame_mean_ms"] =
        std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    state.counters["frame_p99_ms"] =
        sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
    state.counters["frame_max_ms"] = sorted.back();
    state.counters["resident_mb"] = memory.first;
    state.counters["peak_resident_mb"] = memory.second;
}
BENCHMARK(BattleWindowed)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
