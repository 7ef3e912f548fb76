// The platform the game runs on, with two things added for the UI driver: input events it
// can slip in as if the player made them, and, when asked, a clock of its own that moves by
// one frame interval per presented frame. With that clock a driven run takes the same steps
// in a window as headless, however fast the machine draws, so scripts wait in game time.
#pragma once

#include "engine/core/Platform.hpp"

namespace qelmo {

class DrivenPlatform : public Platform {
public:
    /// `inner` is not owned and must outlive this.
    explicit DrivenPlatform(Platform& inner) : inner_(inner) {}

    /// From now on the clock moves by `frameInterval` per presented frame only.
    void UseFrameClock(double frameInterval);
    /// Queues an event for the next frame's input step.
    void Push(PlatformEvent event);

    double Now() override;
    std::vector<PlatformEvent> PollEvents() override;
    glm::ivec2 ScreenSize() const override { return inner_.ScreenSize(); }
    void Present() override;
    void SetTextInputActive(bool active) override { inner_.SetTextInputActive(active); }
    bool IsHeadless() const override { return inner_.IsHeadless(); }
    bool AdvanceClock(double seconds) override;

    Platform& Inner() { return inner_; }

private:
    Platform& inner_;
    std::vector<PlatformEvent> pending_;
    bool frameClock_ = false;
    double frameInterval_ = 0.0;
    double now_ = 0.0;
};

} // namespace qelmo
