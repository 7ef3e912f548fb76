// The engine's clocks for one frame: scaled game time (what gameplay and routine waits use;
// it stops while the time scale is 0), unscaled time (frame lengths as measured, still capped),
// the fixed physics step and the frame count. The engine advances it once per frame; code
// reads it through the world. It never reads a wall clock itself: the platform supplies the
// frame lengths, so a headless run is exact and repeatable.
#pragma once

#include <cstdint>

namespace qelmo {

class Time {
public:
    /// Scaled seconds of the current frame (0 while paused).
    float DeltaTime() const { return deltaTime_; }
    /// Seconds of the current frame as measured, capped by MaximumDeltaTime, unscaled.
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Scaled seconds since the engine started.
    double ScaledTime() const { return scaledTime_; }
    /// Unscaled seconds since the engine started.
    double UnscaledTime() const { return unscaledTime_; }

    float TimeScale() const { return timeScale_; }
    /// Takes effect from the next frame. Negative values are treated as 0.
    void SetTimeScale(float scale);

    /// Scaled seconds of one fixed physics step (default 0.02).
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds);

    /// The longest frame the clocks accept (default 1/3 s), so a stall does not jump the game.
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float seconds);

    /// Frames begun since the engine started; the first frame is 1.
    std::uint64_t FrameCount() const { return frameCount_; }

    /// Begins a frame that lasted `realSeconds`; `capped` false lets a deliberate jump of the
    /// clock through whole (used by the headless skip to the next timer).
    void BeginFrame(double realSeconds, bool capped = true);
    /// How many fixed steps are due this frame; takes them off the accumulator.
    int TakeFixedSteps();

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double scaledTime_ = 0;
    double unscaledTime_ = 0;
    double scaledFrameSeconds_ = 0;
    double fixedAccumulator_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    std::uint64_t frameCount_ = 0;
};

} // namespace qelmo
