// The headless back-end: no window, no GL, no sound. Its clock only moves when told: each
// presented frame advances it by the frame interval (1/60 s unless set), and Advance jumps it
// by any amount. Input comes from Push, so tests and `qelmo-cli sim` drive the game exactly.
#pragma once

#include "engine/core/Platform.hpp"

namespace qelmo {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(glm::ivec2 screenSize = {1280, 720}) : screenSize_(screenSize) {}

    double Now() override { return now_; }
    std::vector<PlatformEvent> PollEvents() override;
    glm::ivec2 ScreenSize() const override { return screenSize_; }
    void Present() override { now_ += frameInterval_; }
    void SetTextInputActive(bool active) override { textInputActive_ = active; }
    bool IsHeadless() const override { return true; }

    /// Queues an event for the next frame's input step.
    void Push(PlatformEvent event);
    /// Moves the simulated clock on by `seconds` (the next frame will last that much longer).
    bool AdvanceClock(double seconds) override;
    void SetFrameInterval(double seconds) { frameInterval_ = seconds; }
    double FrameInterval() const { return frameInterval_; }
    void SetScreenSize(glm::ivec2 size);
    bool TextInputActive() const { return textInputActive_; }

private:
    std::vector<PlatformEvent> pending_;
    glm::ivec2 screenSize_;
    double now_ = 0;
    double frameInterval_ = 1.0 / 60.0;
    bool textInputActive_ = false;
};

} // namespace qelmo
