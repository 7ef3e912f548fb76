/*
 * Brings SDL's input, clock and window to the engine. PollEvents drains SDL's queue and turns the
 * events it knows into PlatformEvents, with helpers that translate keys, buttons and mouse
 * positions. Pointer and touch positions come out in drawable pixels whatever the window's own
 * scale. Open passes the window's creation to window_, which is later asked for its sizes.
 */
#include "engine/sdl/SdlPlatform.hpp"

#include <SDL2/SDL.h>

namespace qelmo {

namespace {

// Scancodes stand for places on the keyboard, not for the letters printed there. Letters, 1 to 9
// and F1 to F12 are mapped by offset, so Key must list each of these runs without gaps and in this
// order: C is 2 past A in SDL and becomes Key::A + 2.
Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
    // SDL places 0 after 9, outside the run that starts at 1, so it needs its own case.
    case SDL_SCANCODE_0:
        return Key::Digit0;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_DELETE:
        return Key::Delete;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_HOME:
        return Key::Home;
    case SDL_SCANCODE_END:
        return Key::End;
    case SDL_SCANCODE_PAGEUP:
        return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
        return Key::PageDown;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightControl;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    // Such a key still produces an event, carrying Key::Unknown.
    default:
        return Key::Unknown;
    }
}

// False leaves the output as it was, and PollEvents then drops the event, as for the extra side
// buttons.
bool ButtonOf(Uint8 sdlButton, PointerButton& button) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        button = PointerButton::Left;
        return true;
    case SDL_BUTTON_RIGHT:
        button = PointerButton::Right;
        return true;
    case SDL_BUTTON_MIDDLE:
        button = PointerButton::Middle;
        return true;
    default:
        return false;
    }
}

} // namespace

bool SdlPlatform::Open(const std::string& title, glm::ivec2 size, bool vsync) {
    return window_.Open(title, size, vsync);
}

// Seconds from an arbitrary start, so only differences between two calls mean anything.
double SdlPlatform::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// On high-density screens the drawable has more pixels than the window has units: in a window 800
// wide with a drawable of 1600, x = 100 becomes 200. Converting to float first keeps the division
// from truncating.
glm::vec2 SdlPlatform::ToPixels(int x, int y) const {
    const glm::ivec2 windowSize = window_.WindowSize();
    const glm::ivec2 drawable = window_.DrawableSize();
    // Without a usable window size there is nothing to scale by, so the position passes through
    // unchanged.
    if (windowSize.x <= 0 || windowSize.y <= 0) {
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    return {static_cast<float>(x) * drawable.x / windowSize.x,
            static_cast<float>(y) * drawable.y / windowSize.y};
}

std::vector<PlatformEvent> SdlPlatform::PollEvents() {
    std::vector<PlatformEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            events.emplace_back(QuitEvent{});
            break;
        case SDL_WINDOWEVENT:
            // SDL sends this for resizes by the user and by the program alike.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                events.emplace_back(ResizeEvent{window_.DrawableSize()});
            }
            break;
        case SDL_MOUSEMOTION:
            events.emplace_back(
                InputEvent{PointerMoveEvent{ToPixels(event.motion.x, event.motion.y)}});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            PointerButton button{};
            if (ButtonOf(event.button.button, button)) {
                events.emplace_back(
                    InputEvent{PointerButtonEvent{button, event.type == SDL_MOUSEBUTTONDOWN,
                                                  ToPixels(event.button.x, event.button.y)}});
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            events.emplace_back(InputEvent{WheelEvent{
                {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)}}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, not in its units, so they
            // skip ToPixels: 0.5 across a drawable of 1600 is 800.
            const glm::vec2 drawable(window_.DrawableSize());
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            events.emplace_back(
                InputEvent{TouchEvent{static_cast<std::int64_t>(event.tfinger.fingerId), phase,
                                      glm::vec2(event.tfinger.x, event.tfinger.y) * drawable}});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Holding a key down sends further key-down events; the last field tells those from
            // the first press.
            events.emplace_back(
                InputEvent{KeyEvent{KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN,
                                    event.key.repeat != 0}});
            break;
        case SDL_TEXTINPUT:
            // Holds the typed text as UTF-8, which may be more than one character.
            events.emplace_back(InputEvent{TextEvent{event.text.text}});
            break;
        default:
            break;
        }
    }
    return events;
}

// Switches the SDL_TEXTINPUT events that PollEvents turns into TextEvents; key events arrive
// either way.
void SdlPlatform::SetTextInputActive(bool active) {
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

} // namespace qelmo
