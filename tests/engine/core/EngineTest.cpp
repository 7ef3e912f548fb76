/*
 * Runs an Engine on a headless platform and checks what one frame does and in which order. Input
 * pushed on the platform reaches the world before that frame's Update, a quit event ends Run, and
 * the draw hook follows the updates. The tests read what a ClickWatcher stored, one entry per
 * Update.
 */
#include "engine/core/Engine.hpp"
#include "engine/core/Component.hpp"
#include "engine/headless/HeadlessPlatform.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qelmo {
namespace {

// Records, every Update, whether the left button went down and the frame's scaled length.
class ClickWatcher : public Component {
public:
    std::vector<bool> clicks;
    std::vector<float> deltas;

protected:
    void Update() override {
        clicks.push_back(GetInput().GetPointerButtonDown(PointerButton::Left));
        deltas.push_back(GetTime().DeltaTime());
    }
};

TEST(Engine, FeedsPlatformEventsToTheWorldBeforeItsUpdates) {
    HeadlessPlatform platform;
    Engine engine(platform);
    auto& watcher = engine.GetWorld().CreateObject("watcher").AddComponent<ClickWatcher>();
    engine.RunFrame();
    platform.Push(InputEvent{PointerButtonEvent{PointerButton::Left, true, {5, 5}}});
    platform.SetScreenSize({800, 600});
    engine.RunFrames(2);

    // Frame 1 precedes the push, frame 2 takes the press, and frame 3 is false again although no
    // release was pushed: button-down lasts one frame.
    EXPECT_EQ(watcher.clicks, (std::vector<bool>{false, true, false}));
    EXPECT_FLOAT_EQ(watcher.deltas[0], 0) << "the first frame has nothing to measure";
    EXPECT_FLOAT_EQ(watcher.deltas[1], 1.0f / 60);
    EXPECT_EQ(engine.GetWorld().ScreenSize(), glm::ivec2(800, 600));
}

TEST(Engine, QuitEventEndsTheRunAfterItsFrame) {
    HeadlessPlatform platform;
    Engine engine(platform);
    auto& watcher = engine.GetWorld().CreateObject("watcher").AddComponent<ClickWatcher>();
    engine.RunFrames(3);
    platform.Push(QuitEvent{});
    engine.Run();
    EXPECT_TRUE(engine.QuitRequested());
    // Three frames plus the one that takes the quit event make four, so that frame still updates.
    EXPECT_EQ(watcher.clicks.size(), 4u);
}

TEST(Engine, DrawHookRunsAfterTheSimulationEachFrame) {
    HeadlessPlatform platform;
    Engine engine(platform);
    auto& watcher = engine.GetWorld().CreateObject("watcher").AddComponent<ClickWatcher>();
    std::vector<std::size_t> updatesSeenByDraw;
    engine.SetDrawHook([&](World&) { updatesSeenByDraw.push_back(watcher.clicks.size()); });
    engine.RunFrames(2);
    // Drawing before the simulation would give {0, 1}.
    EXPECT_EQ(updatesSeenByDraw, (std::vector<std::size_t>{1, 2}));
}

} // namespace
} // namespace qelmo
