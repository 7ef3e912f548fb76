/*
 * Turns a stream of input events into the held state and the one-frame edges that the game reads.
 * BeginFrame has to run before a frame's Apply calls: it drops the last frame's edges, text and
 * scroll but keeps what is held. Apply picks a handler by event type, and touches go on to
 * ApplyTouch, which follows each finger by id.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

namespace qelmo {

namespace {
template <class... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;
} // namespace

bool Input::AnyDown() const {
    bool key =
        std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.wentDown; });
    bool button = std::find(wentDown_.begin(), wentDown_.end(), true) != wentDown_.end();
    return key || button;
}

void Input::BeginFrame() {
    // Saved before the frame's moves arrive, so PointerDelta spans them all: x going 10, 14, 20
    // gives 10.
    previousPointerPosition_ = pointerPosition_;
    wentDown_ = {};
    wentUp_ = {};
    scrollDelta_ = {0, 0};
    text_.clear();
    // Most frames see no key at all: the whole keyboard is cleared only after one did.
    if (keyEdges_) {
        for (KeyState& key : keys_) {
            key.wentDown = false;
            key.wentUp = false;
        }
        keyEdges_ = false;
    }
    // Lifted fingers were reported for one frame; the rest are still unless they move again.
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    // Must follow the erase, which goes by the phases overwritten here; otherwise lifted fingers
    // would stay listed.
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
}

void Input::Apply(const InputEvent& event) {
    std::visit(Overloaded{
                   [&](const PointerMoveEvent& move) { pointerPosition_ = move.position; },
                   [&](const PointerButtonEvent& press) {
                       pointerPosition_ = press.position;
                       auto index = static_cast<std::size_t>(press.button);
                       if (press.down) {
                           // A second down while held is no new edge, but the old value is kept so
                           // that it does not wipe out one from earlier in the frame.
                           wentDown_[index] = !held_[index] || wentDown_[index];
                       } else if (held_[index]) {
                           wentUp_[index] = true;
                       }
                       held_[index] = press.down;
                   },
                   [&](const WheelEvent& wheel) { scrollDelta_ += wheel.delta; },
                   [&](const TouchEvent& touch) { ApplyTouch(touch); },
                   [&](const KeyEvent& key) {
                       if (key.key == Key::Unknown || key.key == Key::Count) {
                           return;
                       }
                       KeyState& state = keys_[Index(key.key)];
                       if (key.down && !key.repeat && !state.held) {
                           state.wentDown = true;
                           keyEdges_ = true;
                       }
                       if (!key.down && state.held) {
                           state.wentUp = true;
                           keyEdges_ = true;
                       }
                       // Set for repeats too, so a repeat without an earlier press makes the key
                       // held with no wentDown.
                       state.held = key.down;
                   },
                   [&](const TextEvent& text) { text_ += text.text; },
               },
               event);
}

void Input::ApplyTouch(const TouchEvent& event) {
    auto found = std::find_if(touches_.begin(), touches_.end(),
                              [&](const Touch& touch) { return touch.id == event.id; });
    if (found == touches_.end()) {
        if (event.phase != TouchPhase::Began) {
            return; // a finger we never saw go down; nothing to update
        }
        touches_.push_back({event.id, TouchPhase::Began, event.position, {0, 0}});
        return;
    }
    // Adds up over the frame: moves from 5 to 8 to 12 give 3 + 4 = 7.
    found->deltaPosition += event.position - found->position;
    found->position = event.position;
    // Only Moved is held back; a finger that lands and lifts within one frame reads as Ended.
    if (event.phase == TouchPhase::Moved && found->phase == TouchPhase::Began) {
        return; // it began this frame; keep that visible for the frame
    }
    found->phase = event.phase;
}

} // namespace qelmo
