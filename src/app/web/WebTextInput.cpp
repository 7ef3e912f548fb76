#include "app/web/WebTextInput.hpp"

#include <SDL2/SDL.h>
#include <emscripten.h>

#include <cstring>

namespace qelmo {

namespace {

// clang-format off
EM_JS(void, ShowPageKeyboard, (int show), {
    if (Module.qelmoShowKeyboard) {
        Module.qelmoShowKeyboard(show !== 0);
    }
});
// clang-format on

} // namespace

void WebTextInput::Follow() {
    const bool wanted = SDL_IsTextInputActive() == SDL_TRUE;
    if (wanted != active_) {
        active_ = wanted;
        ShowPageKeyboard(wanted ? 1 : 0);
    }
}

} // namespace qelmo

// Text typed into the page's hidden input, as SDL's own text events (at most one event's
// worth of bytes each; the page sends one character at a time).
extern "C" EMSCRIPTEN_KEEPALIVE void QelmoTypeText(const char* text) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    event.text.timestamp = SDL_GetTicks();
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}
