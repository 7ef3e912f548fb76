// What a platform back-end reports about the player's devices, in a form that names no
// back-end: pointer motion and buttons, the wheel, touches, keys and typed text. The SDL
// back-end turns its events into these; the headless back-end takes them from tests.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace qelmo {

enum class PointerButton { Left, Right, Middle };
constexpr int kPointerButtonCount = 3;

/// Keys the game and the UI controls look at; everything else arrives as Key::Unknown.
enum class Key {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Enter,
    Escape,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The pointer moved to `position` (window pixels, origin at the top left).
struct PointerMoveEvent {
    glm::vec2 position;
};
/// A pointer button went down or up at `position`.
struct PointerButtonEvent {
    PointerButton button;
    bool down;
    glm::vec2 position;
};
/// The wheel turned; positive y scrolls away from the user.
struct WheelEvent {
    glm::vec2 delta;
};
/// A finger touched, moved or lifted; `id` stays the same for one finger while it is down.
struct TouchEvent {
    std::int64_t id;
    TouchPhase phase;
    glm::vec2 position; // window pixels
};
struct KeyEvent {
    Key key;
    bool down;
    bool repeat = false; // a held key repeating; does not count as going down again
};
/// Text typed (after the keyboard layout and any input method), UTF-8.
struct TextEvent {
    std::string text;
};

using InputEvent =
    std::variant<PointerMoveEvent, PointerButtonEvent, WheelEvent, TouchEvent, KeyEvent, TextEvent>;

} // namespace qelmo
