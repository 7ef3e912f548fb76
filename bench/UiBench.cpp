// What a busy screen costs per frame: an inventory-like scroll list of cards (image, two texts
// and a button each) drawn into a draw list, and a press hit-tested through it.
#include "engine/core/Engine.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/ui/FixedWidthTextMeasurer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace qelmo {
namespace {

// Builds the whole card tree once, outside the timed loops. Each card holds an image, a button and
// two texts, so 300 cards bring 900 images and texts, besides the background of the view.
struct CardScreen {
    explicit CardScreen(int cards) : engine(platform) {
        World& world = engine.GetWorld();
        UiCanvas& canvas = UiCanvas::Create(world, "canvas");
        RectTransform& view =
            RectTransform::Create(world, "view", &canvas.GetGameObject(), RectLayout::Stretch(40));
        view.GetGameObject().AddComponent<UiImage>(UiColor{0.1f, 0.1f, 0.1f, 1});
        RectTransform& content =
            RectTransform::Create(world, "content", &view.GetGameObject(),
                                  RectLayout{{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}});
        // Six fixed columns turn 60 cards into 10 rows and 300 cards into 50. At 240 a row, 50
        // rows are at least 12000 high.
        content.GetGameObject().AddComponent<UiGridLayout>(
            glm::vec2{180, 240}, UiGridLayout::Constraint::FixedColumnCount, 6);
        view.GetGameObject().AddComponent<UiScrollView>(&content);
        for (int i = 0; i < cards; ++i) {
            RectTransform& card = RectTransform::Create(world, "card", &content.GetGameObject());
            card.GetGameObject().AddComponent<UiImage>(UiColor{0.3f, 0.3f, 0.4f, 1}, "card");
            card.GetGameObject().AddComponent<UiButton>();
            // The name differs from card to card while the level text below is the same on all of
            // them, so the list has both distinct and repeated strings.
            RectTransform::Create(world, "name", &card.GetGameObject(),
                                  RectLayout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 40}})
                .GetGameObject()
                .AddComponent<UiText>("Card " + std::to_string(i));
            RectTransform::Create(world, "level", &card.GetGameObject(),
                                  RectLayout{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}})
                .GetGameObject()
                .AddComponent<UiText>("Lv. 10");
        }
        // Neither bench runs a frame in its loop, so work the components do during a frame has to
        // happen here, before timing starts.
        engine.RunFrame();
    }
    // Declared before the engine because the engine is constructed from it. Members are built in
    // this order and destroyed in reverse, so the platform also outlives the engine.
    HeadlessPlatform platform;
    Engine engine;
    FixedWidthTextMeasurer measurer;
};

void BM_DrawCardList(benchmark::State& state) {
    CardScreen screen(static_cast<int>(state.range(0)));
    UiDrawList list;
    for (auto _ : state) {
        // The same list is reused for each iteration. Without the clear it would keep the items of
        // earlier passes and grow as the bench runs.
        list.Clear();
        UiCanvas::BuildDrawList(screen.engine.GetWorld(), list, screen.measurer);
        benchmark::DoNotOptimize(list.items.data());
    }
}
BENCHMARK(BM_DrawCardList)->Arg(60)->Arg(300);

void BM_HitTestCardList(benchmark::State& state) {
    CardScreen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The point is fixed and nothing scrolls between iterations, so each pass repeats the same
        // query, and the time differs between runs only with the number of cards.
        benchmark::DoNotOptimize(UiCanvas::HitTest(screen.engine.GetWorld(), {300, 300}));
    }
}
BENCHMARK(BM_HitTestCardList)->Arg(60)->Arg(300);

} // namespace
} // namespace qelmo

BENCHMARK_MAIN();
