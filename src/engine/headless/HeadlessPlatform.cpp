/*
 * Pushed events and resizes wait in one list, in order, until a poll empties it.
 */
#include "engine/headless/HeadlessPlatform.hpp"

#include <utility>

namespace qelmo {

std::vector<PlatformEvent> HeadlessPlatform::PollEvents() {
    std::vector<PlatformEvent> events;
    events.swap(pending_);
    return events;
}

bool HeadlessPlatform::AdvanceClock(double seconds) {
    // Zero or negative seconds change nothing, yet the call still returns true.
    if (seconds > 0) {
        now_ += seconds;
    }
    return true;
}

void HeadlessPlatform::Push(PlatformEvent event) {
    pending_.push_back(std::move(event));
}

void HeadlessPlatform::SetScreenSize(glm::ivec2 size) {
    screenSize_ = size;
    // ScreenSize already gives the new size before this event is polled.
    pending_.push_back(ResizeEvent{size});
}

} // namespace qelmo
