// An SDL2 window with an OpenGL 3.3 core context: opening, presenting a frame and its sizes.
// Events are read by the SDL platform back-end, not here.
#pragma once

#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace qelmo {

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// When set before Open, SDL's off-screen and dummy drivers are not tried (unless the user
    /// names a driver in SDL_VIDEODRIVER): a window nobody sees is then no window at all.
    bool onScreenOnly = false;

    /// Opens a resizable window of `size` pixels and makes its GL context current; false
    /// (with a log line) when SDL video or the GL 3.3 core context is not available.
    bool Open(const std::string& title, glm::ivec2 size, bool vsync);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    /// Pixels the GL framebuffer has.
    glm::ivec2 DrawableSize() const;
    /// The window's size in SDL's window coordinates (what mouse events report).
    glm::ivec2 WindowSize() const;
    void Present();
    /// Full screen at the desktop's size, or back to the window; false when SDL refused.
    bool SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
};

} // namespace qelmo
