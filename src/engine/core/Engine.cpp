/*
 * Drives the world from the platform's clock and events. Each frame applies input, steps the
 * world, draws and presents, whether its length comes from elapsed time or from a jump to the next
 * timer. Both ways share `lastNow_`, so time is counted once. A quit lets the current frame finish
 * and stops the loops before the next.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>

namespace qelmo {

namespace {
template <class... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;
} // namespace

Engine::Engine(Platform& platform) : platform_(platform), lastNow_(platform.Now()) {
    world_.SetScreenSize(platform_.ScreenSize());
}

void Engine::ApplyEvents() {
    Input& input = world_.GetInput();
    input.BeginFrame();
    for (const PlatformEvent& event : platform_.PollEvents()) {
        // Each alternative of PlatformEvent needs a handler here; adding one without it fails to
        // compile.
        std::visit(Overloaded{
                       [&](const InputEvent& inputEvent) { input.Apply(inputEvent); },
                       [&](const QuitEvent&) { quitRequested_ = true; },
                       [&](const ResizeEvent& resize) { world_.SetScreenSize(resize.size); },
                   },
                   event);
    }
}

void Engine::RunFrameOf(double seconds, bool capped) {
    ApplyEvents();
    world_.Step(seconds, capped);
    if (drawHook_) {
        drawHook_(world_);
    }
    platform_.Present();
}

void Engine::RunFrame() {
    double now = platform_.Now();
    double seconds = now - lastNow_;
    lastNow_ = now;
    RunFrameOf(seconds, true);
}

void Engine::RunFrames(int count) {
    for (int frame = 0; frame < count && !quitRequested_; ++frame) {
        RunFrame();
    }
}

void Engine::Run() {
    while (!quitRequested_) {
        RunFrame();
    }
}

bool Engine::SkipToNextTimer(double maxSeconds) {
    std::optional<double> delay = world_.NextTimerDelay();
    if (!delay || *delay <= 0) {
        return false;
    }
    // The last Present may already have moved the clock part of the way.
    double target = lastNow_ + std::min(*delay, maxSeconds);
    // On refusal `lastNow_` stays untouched, so the next RunFrame still counts the time passed.
    if (!platform_.AdvanceClock(target - platform_.Now())) {
        return false;
    }
    double now = platform_.Now();
    double seconds = now - lastNow_;
    lastNow_ = now;
    RunFrameOf(seconds, false);
    return true;
}

} // namespace qelmo
