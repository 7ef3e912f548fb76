// Text input on a phone: the browser shows its on-screen keyboard only for a focused page
// input, so while a game text input has the focus a hidden page input takes it, and what is
// typed there arrives as the game's text events. Keys such as Backspace and Enter reach the
// game as keys, as they do from a real keyboard. On a desktop browser (no touch seen) the
// keyboard types into the game directly and the hidden input stays unused.
#pragma once

namespace qelmo {

class WebTextInput {
public:
    /// Follows the game's wish for text input; called after every frame.
    void Follow();

private:
    bool active_ = false;
};

} // namespace qelmo
