// The windowed back-end of the engine's platform interface: an SDL2 window with an OpenGL
// 3.3 core context, SDL's clock, and SDL events (mouse, touch, keys, typed text through SDL
// text input so every keyboard layout and input method works) turned into engine events.
// Touches also arrive as pointer presses, because SDL mirrors them onto the mouse.
#pragma once

#include <string>

#include "engine/core/Platform.hpp"
#include "engine/sdl/SdlWindow.hpp"

namespace qelmo {

class SdlPlatform : public Platform {
public:
    /// Opens the window; false (with a log line) when there is no display or no GL 3.3.
    bool Open(const std::string& title, glm::ivec2 size, bool vsync);
    SdlWindow& Window() { return window_; }

    double Now() override;
    std::vector<PlatformEvent> PollEvents() override;
    glm::ivec2 ScreenSize() const override { return window_.DrawableSize(); }
    void Present() override { window_.Present(); }
    void SetTextInputActive(bool active) override;
    bool IsHeadless() const override { return false; }

private:
    // Window coordinates differ from drawable pixels on high-density screens.
    glm::vec2 ToPixels(int x, int y) const;

    SdlWindow window_;
};

} // namespace qelmo
