// Frame times of the engine demo. The windowed case draws 600 frames at 1280x720 (under
// Xvfb, Mesa's software renderer) and reports the mean and the 99th percentile of the frame
// time, input to present; the headless case steps 10,000 frames on the simulated clock.
// Run: xvfb-run -a -s "-screen 0 1280x720x24" build/bin/engine_demo_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <vector>

#include "app/game/EngineDemo.hpp"

namespace {

void EngineDemoWindowed(benchmark::State& state) {
    qelmo::EngineDemoOptions options;
    options.vsync = false; // measure the work, not the display's refresh
    qelmo::EngineDemo demo(options);
    if (!demo.Start()) {
        state.SkipWithError("no window or GL 3.3 context (run under xvfb-run)");
        return;
    }
    for (int i = 0; i < 30; ++i) { // shaders, meshes and text textures get made here
        demo.RunFrame();
    }
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (int i = 0; i < 600; ++i) {
            const auto start = std::chrono::steady_clock::now();
            demo.RunFrame();
            const auto end = std::chrono::steady_clock::now();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    std::vector<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
    const double p99 =
        sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
    state.counters["frame_mean_ms"] = mean;
    state.counters["frame_p99_ms"] = p99;
    state.counters["frame_max_ms"] = sorted.back();
}
BENCHMARK(EngineDemoWindowed)->Iterations(1)->Unit(benchmark::kMillisecond);

void EngineDemoHeadless10000Frames(benchmark::State& state) {
    qelmo::EngineDemoOptions options;
    options.headless = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto demo = std::make_unique<qelmo::EngineDemo>(options);
        demo->Start();
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i) {
            demo->RunFrame();
        }
        state.PauseTiming(); // tearing the world down is not part of the stepping
        demo.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(EngineDemoHeadless10000Frames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
