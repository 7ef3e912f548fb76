// What an item list costs: filling a list with item cards (each a tree of panels, texts, a
// level bar and markers, drawn from the client caches) and then one frame of the screen with
// them, for a few list lengths over the starter pack's characters.
#include "content/ContentLoader.hpp"
#include "engine/core/Engine.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "player/BasePlayerData.hpp"
#include "player/ClientState.hpp"
#include "player/PlayerItem.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIItemList.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace qelmo {
namespace {

struct CardListScreen {
    explicit CardListScreen(int cards) : engine(platform) {
        pack = LoadContentPack(QELMO_SOURCE_DIR "/tests/packs/starter");
        BasePlayerData::SetGameDatabase(pack.database.get());
        World& world = engine.GetWorld();
        const UIControls controls;
        GameObject& canvas = UiCanvas::Create(world, "canvas").GetGameObject();
        GameObject& grid =
            controls.Group(canvas, "grid", UIControls::TopLeft({0, 0}, {1280, 0})).GetGameObject();
        grid.AddComponent<UiGridLayout>(controls.Theme().itemCardSize,
                                        UiGridLayout::Constraint::FixedColumnCount, 6);
        list = &canvas.AddComponent<UIItemList>();
        list->entryTemplate = UIItem::Template();
        list->container = Ref<GameObject>(&grid);
        list->namePrefix = "bench.item";
        for (int i = 0; i < cards; ++i) {
            auto item = std::make_shared<PlayerItem>();
            item->id = "item-" + std::to_string(i);
            item->dataId = i % 2 == 0 ? "CHAR_KNIGHT" : "EQUIP_SWORD";
            item->exp = i * 7;
            records.push_back(item);
        }
    }

    ClientState state;
    HeadlessPlatform platform;
    Engine engine;
    ContentPack pack;
    UIItemList* list = nullptr;
    std::vector<std::shared_ptr<PlayerItem>> records;
};

void BM_FillItemList(benchmark::State& state) {
    CardListScreen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        screen.list->SetListItems(screen.records);
        screen.engine.RunFrame(); // the cards start and the old ones are freed
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillItemList)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_FrameWithItemList(benchmark::State& state) {
    CardListScreen screen(static_cast<int>(state.range(0)));
    screen.list->SetListItems(screen.records);
    screen.engine.RunFrame();
    for (auto _ : state) {
        screen.engine.RunFrame();
    }
}
BENCHMARK(BM_FrameWithItemList)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qelmo

BENCHMARK_MAIN();
