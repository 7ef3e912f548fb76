// What the engine needs from the machine it runs on: a clock, the player's input events, a
// window size, and a place to show a finished frame. Two back-ends implement it: the SDL2 /
// OpenGL window and the headless one (no window, no GL, no sound, a simulated clock).
#pragma once

#include "engine/input/InputEvent.hpp"

#include <variant>
#include <vector>

#include <glm/vec2.hpp>

namespace qelmo {

/// The user or the system asked the app to close.
struct QuitEvent {};
/// The window's drawable area changed to `size` pixels.
struct ResizeEvent {
    glm::ivec2 size;
};
using PlatformEvent = std::variant<InputEvent, QuitEvent, ResizeEvent>;

class Platform {
public:
    virtual ~Platform() = default;

    /// Seconds on a monotonic clock; only differences between calls matter.
    virtual double Now() = 0;
    /// Everything that happened since the previous call, oldest first.
    virtual std::vector<PlatformEvent> PollEvents() = 0;
    /// The drawable size of the window in pixels.
    virtual glm::ivec2 ScreenSize() const = 0;
    /// Shows the frame just drawn (and, for a windowed back-end, may wait for the display).
    virtual void Present() = 0;
    /// Text input on or off (on-screen keyboards and input methods follow it).
    virtual void SetTextInputActive(bool active) { (void)active; }
    virtual bool IsHeadless() const = 0;
    /// Moves a simulated clock on by `seconds`; false (and nothing moves) for a real clock.
    virtual bool AdvanceClock(double seconds) {
        (void)seconds;
        return false;
    }
};

} // namespace qelmo
