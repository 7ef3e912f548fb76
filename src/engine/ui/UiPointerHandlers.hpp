// What a component implements to hear presses that the UI event system routes to it. A press
// goes to the top-most graphic under the pointer; each kind of event then goes to the first
// component on that object or one of its ancestors that handles that kind. So a press on a
// button's label clicks the button, and a drag that starts on a button inside a scroll view
// scrolls the view (and the button then does not count a click).
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace qelmo {

struct UiPointerEvent {
    std::int64_t pointerId = 0;    ///< UiEventSystem::kMousePointer or a finger's id
    glm::vec2 position{0.0f};      ///< window pixels, origin top-left
    glm::vec2 pressPosition{0.0f}; ///< where this press began
    glm::vec2 delta{0.0f};         ///< movement since the previous event of this press, pixels
};

/// Pressing and releasing: down, then up, then a click when the release is over the same
/// handler and the press did not turn into a drag.
class UiClickHandler {
public:
    virtual ~UiClickHandler() = default;
    virtual void OnPointerDown(const UiPointerEvent& event) { (void)event; }
    virtual void OnPointerUp(const UiPointerEvent& event) { (void)event; }
    virtual void OnPointerClick(const UiPointerEvent& event) = 0;
};

/// A press that moved far enough becomes a drag for the first drag handler above it.
class UiDragHandler {
public:
    virtual ~UiDragHandler() = default;
    virtual void OnBeginDrag(const UiPointerEvent& event) { (void)event; }
    virtual void OnDrag(const UiPointerEvent& event) = 0;
    virtual void OnEndDrag(const UiPointerEvent& event) { (void)event; }
};

/// The wheel turned over the handler; `delta` as the input reports it (positive y: away from
/// the user, towards the start of the content).
class UiScrollHandler {
public:
    virtual ~UiScrollHandler() = default;
    virtual void OnScroll(glm::vec2 delta) = 0;
};

} // namespace qelmo
