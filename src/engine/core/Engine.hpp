// The frame loop: ties a platform back-end to a world and runs frames in a fixed order:
//   1. input (the platform's events, applied to the world's input state)
//   2. the world's step: Start, fixed steps, Update, routines, LateUpdate, then deferred
//      destroys and scene loads
//   3. drawing (the draw hook a renderer installs), then the platform shows the frame.
// The engine does not own the platform; it owns the world.
#pragma once

#include "engine/core/Platform.hpp"
#include "engine/core/World.hpp"

#include <functional>

namespace qelmo {

class Engine {
public:
    using DrawHook = std::function<void(World& world)>;

    explicit Engine(Platform& platform);

    World& GetWorld() { return world_; }
    Platform& GetPlatform() { return platform_; }

    /// Installs the drawing step (a renderer); without one nothing is drawn.
    void SetDrawHook(DrawHook hook) { drawHook_ = std::move(hook); }

    /// Runs one frame lasting as long as the platform clock moved since the previous one.
    void RunFrame();
    void RunFrames(int count);
    /// Runs frames until Quit is called or the platform reports a quit.
    void Run();

    /// Moves a simulated clock straight to the earliest pending timed routine or delayed call
    /// (at most `maxSeconds` ahead) and runs one frame of that length, uncapped. Meant for runs
    /// where nothing moves between timers (a battle simulated headless). Returns false, running
    /// nothing, when the clock is real, no timer is pending, or a routine waits for a frame or
    /// a condition.
    bool SkipToNextTimer(double maxSeconds);

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    void RunFrameOf(double seconds, bool capped);
    void ApplyEvents();

    Platform& platform_;
    World world_;
    DrawHook drawHook_;
    double lastNow_;
    bool quitRequested_ = false;
};

} // namespace qelmo
