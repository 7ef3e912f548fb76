/*
 * Wraps another platform, adding queued input events and an optional clock that only Present and
 * AdvanceClock move.
 */
#include "app/game/DrivenPlatform.hpp"

namespace qelmo {

void DrivenPlatform::UseFrameClock(double frameInterval) {
    // Read before the switch, while Now() still asks the inner platform, so the time carries on
    // without a jump.
    now_ = Now();
    frameClock_ = true;
    frameInterval_ = frameInterval;
}

void DrivenPlatform::Push(PlatformEvent event) {
    pending_.push_back(std::move(event));
}

double DrivenPlatform::Now() {
    return frameClock_ ? now_ : inner_.Now();
}

std::vector<PlatformEvent> DrivenPlatform::PollEvents() {
    std::vector<PlatformEvent> events = inner_.PollEvents();
    events.insert(events.end(), std::make_move_iterator(pending_.begin()),
                  std::make_move_iterator(pending_.end()));
    // Emptied so that each pushed event is delivered once.
    pending_.clear();
    return events;
}

void DrivenPlatform::Present() {
    inner_.Present();
    if (frameClock_) {
        now_ += frameInterval_;
    }
}

bool DrivenPlatform::AdvanceClock(double seconds) {
    if (frameClock_) {
        now_ += seconds;
        return true;
    }
    return inner_.AdvanceClock(seconds);
}

} // namespace qelmo
