// How long gathering one frame's draws takes: a field of mesh renderers seen by the main
// camera, alone and with a UI viewport that shows a few of them (a character on a menu over a
// busy scene), so the cost of sorting renderables between the two views shows.
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FrameCollector.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/UiViewport.hpp"

#include <benchmark/benchmark.h>

namespace qelmo {
namespace {

void AddBoxes(World& world, GameObject* parent, int count) {
    for (int index = 0; index < count; ++index) {
        GameObject& object = world.CreateObject("box", parent);
        object.GetTransform().SetLocalPosition(
            {static_cast<float>(index % 50), 0.0f, static_cast<float>(index / 50)});
        object.AddComponent<MeshRenderer>().parts.push_back({});
    }
}

void CollectFrame(benchmark::State& state) {
    World world;
    world.CreateObject("camera").AddComponent<Camera>();
    AddBoxes(world, nullptr, static_cast<int>(state.range(0)));
    if (state.range(1) > 0) {
        GameObject& panel = world.CreateObject("panel");
        panel.AddComponent<UiViewport>();
        AddBoxes(world, &panel, static_cast<int>(state.range(1)));
    }
    world.Step(1.0 / 60.0);
    RenderFrame frame;
    for (auto _ : state) {
        CollectRenderFrame(world, frame);
        benchmark::DoNotOptimize(frame.meshes.data());
    }
    state.counters["meshes"] = static_cast<double>(frame.meshes.size());
}
// Main-view renderables, then renderables below a viewport (0: no viewport at all).
BENCHMARK(CollectFrame)
    ->Args({500, 0})
    ->Args({500, 20})
    ->Args({2000, 0})
    ->Args({2000, 20})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qelmo

BENCHMARK_MAIN();
