/*
 * Runs one SDL2 window and its OpenGL context from start to teardown. Open narrows the video
 * drivers, starts SDL video, sets the GL attributes and then creates window and context; a failure
 * after SDL has started goes through Close, which undoes whatever was reached. The size queries,
 * Present and the full-screen calls test the window pointer first, so on a closed window they do
 * nothing or return zero or false.
 */
#include "engine/sdl/SdlWindow.hpp"

#include <SDL2/SDL.h>

#include "GlApi.hpp"
#include "platform/Log.hpp"

#include <cstdlib>
#include <string>

namespace qelmo {
namespace {

// SDL tries its video drivers in its own order unless told otherwise. Wayland clients find
// their compositor's socket under XDG_RUNTIME_DIR: without it the Wayland probe can only
// fail, and the client library SDL loads for it and unloads again leaves memory behind, so
// it is skipped then. A driver the user names in SDL_VIDEODRIVER is always left alone.
void ChooseVideoDrivers(bool onScreenOnly) {
    const bool skipWayland = std::getenv("XDG_RUNTIME_DIR") == nullptr;
    // SDL's own order stays when the user named a driver or when neither filter applies.
    if (std::getenv("SDL_VIDEODRIVER") != nullptr || (!onScreenOnly && !skipWayland)) {
        return;
    }
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string driver = SDL_GetVideoDriver(i);
        const bool offScreen = driver == "offscreen" || driver == "dummy";
        if ((onScreenOnly && offScreen) || (skipWayland && driver == "wayland")) {
            continue;
        }
        drivers += (drivers.empty() ? "" : ",") + driver;
    }
    // SDL reads this hint while video starts, so it must be set before SDL_InitSubSystem. With
    // both filters on, x11, wayland, offscreen and dummy come out as just "x11".
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

} // namespace

SdlWindow::~SdlWindow() {
    Close();
}

bool SdlWindow::Open(const std::string& title, glm::ivec2 size, bool vsync) {
    ChooseVideoDrivers(onScreenOnly);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window: SDL video does not start: ") + SDL_GetError());
        return false;
    }
    // From here on Close owes SDL a matching SDL_QuitSubSystem, even if the window or context
    // fails.
    videoStarted_ = true;
    // SDL uses these attributes for windows and contexts created later, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        kGlEmbedded ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        Log::Error(std::string("Window: cannot open: ") + SDL_GetError());
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        Log::Error("Window: no OpenGL " + std::to_string(kGlMajorVersion) + "." +
                   std::to_string(kGlMinorVersion) + " context: " + SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The interval applies to the current context, hence after SDL_GL_MakeCurrent. A refused vsync
    // does not make Open fail.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    return true;
}

// Releases in reverse order of creation: the context needs its window, and both need SDL video.
// Each member is reset once released, so a repeated call, such as the destructor's, does nothing.
void SdlWindow::Close() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        videoStarted_ = false;
    }
}

glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size{0, 0};
    if (window_ != nullptr) {
        SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    }
    return size;
}

glm::ivec2 SdlWindow::WindowSize() const {
    glm::ivec2 size{0, 0};
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, &size.x, &size.y);
    }
    return size;
}

void SdlWindow::Present() {
    if (window_ != nullptr) {
        SDL_GL_SwapWindow(window_);
    }
}

bool SdlWindow::SetFullScreen(bool fullScreen) {
    return window_ != nullptr &&
           SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

bool SdlWindow::IsFullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the plain full-screen bit, so either kind of full
    // screen counts.
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

} // namespace qelmo
