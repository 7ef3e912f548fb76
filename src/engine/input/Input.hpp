// The player's input as the game reads it during a frame: what is held now and what went down
// or up since the previous frame. The engine clears the per-frame parts at the start of each
// frame and applies the back-end's events; a press and release inside one frame still counts
// as having gone down (and up) in that frame.
#pragma once

#include "engine/input/InputEvent.hpp"

#include <array>
#include <string>
#include <vector>

namespace qelmo {

struct Touch {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0, 0};
    glm::vec2 deltaPosition{0, 0}; // movement since the previous frame
};

class Input {
public:
    glm::vec2 PointerPosition() const { return pointerPosition_; }
    /// Pointer movement since the previous frame.
    glm::vec2 PointerDelta() const { return pointerPosition_ - previousPointerPosition_; }
    bool GetPointerButton(PointerButton button) const { return Button(held_, button); }
    bool GetPointerButtonDown(PointerButton button) const { return Button(wentDown_, button); }
    bool GetPointerButtonUp(PointerButton button) const { return Button(wentUp_, button); }
    glm::vec2 ScrollDelta() const { return scrollDelta_; }

    /// Fingers down this frame, plus those lifted this frame (phase Ended or Canceled).
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }

    bool GetKey(Key key) const { return keys_[Index(key)].held; }
    bool GetKeyDown(Key key) const { return keys_[Index(key)].wentDown; }
    bool GetKeyUp(Key key) const { return keys_[Index(key)].wentUp; }
    /// True when any key or pointer button went down this frame.
    bool AnyDown() const;

    /// Text typed this frame (UTF-8), in the order it was typed.
    const std::string& Text() const { return text_; }

    /// Starts a frame: forgets what went down or up and the text typed before it.
    void BeginFrame();
    void Apply(const InputEvent& event);

private:
    struct KeyState {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
    };
    using ButtonSet = std::array<bool, kPointerButtonCount>;
    static bool Button(const ButtonSet& set, PointerButton button) {
        return set[static_cast<int>(button)];
    }
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void ApplyTouch(const TouchEvent& event);

    glm::vec2 pointerPosition_{0, 0};
    glm::vec2 previousPointerPosition_{0, 0};
    ButtonSet held_{};
    ButtonSet wentDown_{};
    ButtonSet wentUp_{};
    glm::vec2 scrollDelta_{0, 0};
    std::vector<Touch> touches_;
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys_{};
    bool keyEdges_ = false; ///< some key went down or up since the frame began
    std::string text_;
};

} // namespace qelmo
