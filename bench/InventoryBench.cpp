// The inventory with a long list: opening it over 1,000 and 10,000 owned items (the list built
// from the client caches, sorted, a card each, the first selected) and one frame of it while
// the list scrolls (the frame's update and the draw list the renderer would be handed). One
// frame at 60 Hz leaves 16.7 ms; the goals are under 150 ms to open 10,000 items, growing no
// faster than the list (so about a tenth of that for 1,000), and under 4 ms to draw. Each
// figure is shown as min / median / max of its repetitions, with its goal as the label.
#include "BenchService.hpp"
#include "BenchSpread.hpp"
#include "engine/core/Engine.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/ui/FixedWidthTextMeasurer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiDrawList.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "player/ClientState.hpp"
#include "player/Player.hpp"
#include "player/PlayerItem.hpp"
#include "shell/ClientActions.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIInventoryManager.hpp"
#include "ui/UIItemEvolve.hpp"
#include "ui/UIItemLevelUp.hpp"
#include "ui/UIItemSell.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qelmo {
namespace {

struct InventoryScreen {
    explicit InventoryScreen(int items) : engine(platform) {
        state.gameDatabase = &bench.Database();
        // The screens act through a real service; the bench only opens them.
        actions = std::make_unique<ClientActions>(bench.Service());
        auto player = std::make_shared<Player>();
        player->id = "player";
        Player::SetCurrentPlayer(player);
        for (int i = 0; i < items; ++i) {
            auto item = std::make_shared<PlayerItem>();
            item->id = "item-" + std::to_string(i);
            item->playerId = "player";
            item->dataId = i % 3 == 0 ? "CHAR_ARCHER" : "CHAR_KNIGHT";
            item->exp = i * 7;
            PlayerItem::SetData(item);
        }
        World& world = engine.GetWorld();
        const UIControls controls;
        GameObject& canvas = UiCanvas::Create(world, "canvas").GetGameObject();
        auto& levelUp = UIItemLevelUp::Create(canvas, controls, *actions);
        auto& evolve = UIItemEvolve::Create(canvas, controls, *actions);
        auto& sell = UIItemSell::Create(canvas, controls, *actions);
        inventory = &UIInventoryManager::Create(canvas, controls, levelUp, evolve, sell);
        engine.RunFrame();
    }

    ClientState state;
    HeadlessPlatform platform;
    Engine engine;
    BenchService bench{"qelmo-inventory-bench"};
    std::unique_ptr<ClientActions> actions;
    UIInventoryManager* inventory = nullptr;
};

void WithSpread(benchmark::internal::Benchmark* benchmark) {
    benchmark->Repetitions(5)
        ->ComputeStatistics("min", Smallest)
        ->ComputeStatistics("max", Largest)
        ->Unit(benchmark::kMillisecond);
}

void BM_OpenInventory(benchmark::State& state) {
    const auto items = static_cast<int>(state.range(0));
    InventoryScreen screen(items);
    state.SetLabel(items >= 10000 ? "goal < 150 ms" : "goal < 15 ms (linear)");
    for (auto _ : state) {
        screen.inventory->Show();
        screen.engine.RunFrame(); // the new cards start, the old ones are freed
        state.PauseTiming();
        screen.inventory->Hide();
        screen.engine.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenInventory)->Arg(1000)->Arg(10000)->Apply(WithSpread);

void BM_ScrollInventoryFrame(benchmark::State& state) {
    InventoryScreen screen(static_cast<int>(state.range(0)));
    state.SetLabel("goal < 4 ms");
    screen.inventory->Show();
    screen.engine.RunFrame();
    auto* scroll =
        screen.engine.GetWorld().Find("inventory.item.viewport")->GetComponent<UiScrollView>();
    const FixedWidthTextMeasurer measurer;
    UiDrawList drawList;
    float position = 0;
    for (auto _ : state) {
        position = position >= 1.0f ? 0.0f : position + 0.01f;
        scroll->SetVerticalNormalizedPosition(position);
        screen.engine.RunFrame();
        drawList = UiDrawList{};
        UiCanvas::BuildDrawList(screen.engine.GetWorld(), drawList, measurer);
        benchmark::DoNotOptimize(drawList);
    }
}
BENCHMARK(BM_ScrollInventoryFrame)->Arg(1000)->Apply(WithSpread);

void BM_DrawOnly(benchmark::State& state) {
    InventoryScreen screen(static_cast<int>(state.range(0)));
    screen.inventory->Show();
    screen.engine.RunFrame();
    const FixedWidthTextMeasurer measurer;
    for (auto _ : state) {
        UiDrawList drawList;
        UiCanvas::BuildDrawList(screen.engine.GetWorld(), drawList, measurer);
        benchmark::DoNotOptimize(drawList);
    }
}
BENCHMARK(BM_DrawOnly)->Arg(1000)->Apply(WithSpread);

} // namespace
} // namespace qelmo

BENCHMARK_MAIN();
