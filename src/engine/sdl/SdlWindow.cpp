#include "engine/sdl/SdlWindow.hpp"

#include <SDL2/SDL.h>

#include "platform/Log.hpp"

namespace qelmo {

SdlWindow::~SdlWindow() {
    Close();
}

bool SdlWindow::Open(const std::string& title, glm::ivec2 size, bool vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window: SDL video does not start: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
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
        Log::Error(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    return true;
}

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

std::string SdlWindow::VideoDriver() const {
    const char* driver = window_ != nullptr ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver != nullptr ? driver : "";
}

bool SdlWindow::IsFullScreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

} // namespace qelmo
