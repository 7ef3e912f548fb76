/*
 * Turns a frame's touch, mouse and wheel input into calls on UI components. A press is stored per
 * pointer id in presses_ from PointerDown until PointerUp or PointerCancel, with the click and
 * drag handlers found when it began, so later moves go to those handlers whatever is under the
 * pointer. A press ends either as a drag or as a click, not both. Handlers may change the UI or
 * the presses while being called, so state is stored or copied first and handlers are looked up
 * again before each call.
 */
#include "engine/ui/UiEventSystem.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiInputField.hpp"

#include <glm/geometric.hpp>

namespace qelmo {
namespace {

// The first running component of type T on `object` or above it.
template <typename T> Component* FindHandler(GameObject* object) {
    // Checks the object itself before its ancestors, so the nearest handler wins. It returns the
    // Component rather than the T so that the result can be kept in a Ref<Component> and compared
    // by identity.
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<T*>(component.get())) {
                return component.get();
            }
        }
    }
    return nullptr;
}

template <typename T> T* As(const Ref<Component>& ref) {
    // Gives null both when the reference yields null and when the component is not a T, so callers
    // need one check.
    return dynamic_cast<T*>(ref.Get());
}

} // namespace

void UiEventSystem::ProcessInput() {
    const std::uint64_t frame = world_.GetTime().FrameCount();
    if (frame == processedFrame_) {
        return;
    }
    // Recorded before any handler runs, so a handler that gets back here in the same frame does
    // nothing.
    processedFrame_ = frame;
    ProcessTouches();
    if (world_.GetInput().Touches().empty()) {
        // The mouse is read only in frames without touches, so one gesture is not handled as two
        // pointers.
        ProcessMouse();
    }
    const Input& input = world_.GetInput();
    if (input.ScrollDelta() != glm::vec2(0.0f)) {
        Scroll(input.PointerPosition(), input.ScrollDelta());
    }
}

void UiEventSystem::ProcessTouches() {
    for (const Touch& touch : world_.GetInput().Touches()) {
        const bool known = presses_.contains(touch.id);
        switch (touch.phase) {
        case TouchPhase::Began:
            PointerDown(touch.id, touch.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger that went down before the UI was looking (say, across a scene load)
            // is not a press: it would click whatever the new screen has under it.
            if (known) {
                PointerMove(touch.id, touch.position);
            } else {
                // Remembered until the finger ends or is cancelled, so that its end is not taken
                // for a quick tap. This also catches a finger whose press was cancelled while it
                // stayed down.
                ignoredTouches_.insert(touch.id);
            }
            break;
        case TouchPhase::Ended:
            // Tests and forgets in one step, as erase returns how many ids it removed.
            if (ignoredTouches_.erase(touch.id) > 0) {
                break;
            }
            // A finger that went down and up within one frame is only seen ending.
            if (!known) {
                PointerDown(touch.id, touch.position);
            }
            PointerUp(touch.id, touch.position);
            break;
        case TouchPhase::Canceled:
            ignoredTouches_.erase(touch.id);
            PointerCancel(touch.id);
            break;
        }
    }
}

void UiEventSystem::ProcessMouse() {
    const Input& input = world_.GetInput();
    const glm::vec2 position = input.PointerPosition();
    // Without a press there is nothing to move, so plain hovering is not reported. Down is handled
    // before up below, so both in one frame still make a full click.
    if (presses_.contains(kMousePointer) && input.PointerDelta() != glm::vec2(0.0f)) {
        PointerMove(kMousePointer, position);
    }
    if (input.GetPointerButtonDown(PointerButton::Left)) {
        PointerDown(kMousePointer, position);
    }
    if (input.GetPointerButtonUp(PointerButton::Left)) {
        PointerUp(kMousePointer, position);
    }
}

UiPointerEvent UiEventSystem::EventFor(std::int64_t pointer, const Press& press,
                                       glm::vec2 delta) const {
    return {pointer, press.position, press.pressPosition, delta};
}

void UiEventSystem::PointerDown(std::int64_t pointer, glm::vec2 pixels) {
    if (presses_.contains(pointer)) {
        PointerCancel(pointer); // a down without its up: the old press is over
    }
    GameObject* hit = UiCanvas::HitTest(world_, pixels);
    Press press;
    // The two searches are separate, so a press on a control inside a draggable parent can click
    // the one or drag the other.
    press.clickHandler = Ref<Component>(FindHandler<UiClickHandler>(hit));
    press.dragHandler = Ref<Component>(FindHandler<UiDragHandler>(hit));
    press.pressPosition = pixels;
    press.position = pixels;
    // Stored before any handler is called, so a handler that cancels this pointer finds the press.
    // The calls below use the local copy, which stays valid if the entry is erased.
    presses_[pointer] = press;
    // A press anywhere but on the focused input ends its edit.
    if (UiInputField* focused = Focused(); focused && press.clickHandler.Get() != focused) {
        focused->Deactivate();
    }
    // Comes after the old input's edit has ended, so the pressed control does not react in the
    // middle of it.
    if (auto* handler = As<UiClickHandler>(press.clickHandler)) {
        handler->OnPointerDown(EventFor(pointer, press, {0.0f, 0.0f}));
    }
}

void UiEventSystem::PointerMove(std::int64_t pointer, glm::vec2 pixels) {
    auto found = presses_.find(pointer);
    if (found == presses_.end()) {
        return;
    }
    Press& press = found->second;
    const glm::vec2 delta = pixels - press.position;
    press.position = pixels;
    auto* drag = As<UiDragHandler>(press.dragHandler);
    if (!drag) {
        return;
    }
    if (!press.dragging) {
        // The threshold is in canvas units, so at a scale of 2 the pointer has to travel twice as
        // many pixels. Reaching it exactly starts the drag.
        const float threshold = kDragThreshold * UiCanvas::Scaling(world_).scale;
        if (glm::distance(pixels, press.pressPosition) < threshold) {
            return;
        }
        press.dragging = true;
        // A copy, because OnBeginDrag may erase the map entry and leave `press` dangling.
        const Press began = press;
        drag->OnBeginDrag(EventFor(pointer, began, {0.0f, 0.0f}));
        // The handler may have ended the press or freed itself.
        drag = presses_.contains(pointer) ? As<UiDragHandler>(began.dragHandler) : nullptr;
        if (!drag) {
            return;
        }
        // The drag takes the whole way from the press, so nothing moved below the threshold
        // is lost.
        drag->OnDrag(EventFor(pointer, began, pixels - began.pressPosition));
        return;
    }
    // From the second drag call on, only the step since the last position is sent; it is zero for
    // a finger that rests.
    drag->OnDrag(EventFor(pointer, press, delta));
}

void UiEventSystem::PointerUp(std::int64_t pointer, glm::vec2 pixels) {
    if (!presses_.contains(pointer)) {
        return;
    }
    // Delivers the last stretch of movement first, which may itself turn the press into a drag and
    // so rule out the click.
    PointerMove(pointer, pixels);
    const Press press = presses_[pointer];
    // Removed before the handlers run, so a PointerCancel from one of them does not report the
    // same release twice.
    presses_.erase(pointer);
    const UiPointerEvent event = EventFor(pointer, press, {0.0f, 0.0f});
    if (auto* handler = As<UiClickHandler>(press.clickHandler)) {
        handler->OnPointerUp(event);
    }
    if (press.dragging) {
        if (auto* drag = As<UiDragHandler>(press.dragHandler)) {
            drag->OnEndDrag(event);
        }
        return;
    }
    Component* clicked = press.clickHandler.Get();
    // Clicks only if the release point still leads to the handler that was pressed; sliding off a
    // control before letting go gives up the click.
    if (clicked && FindHandler<UiClickHandler>(UiCanvas::HitTest(world_, pixels)) == clicked) {
        if (auto* handler = As<UiClickHandler>(press.clickHandler)) {
            handler->OnPointerClick(event);
        }
    }
}

void UiEventSystem::PointerCancel(std::int64_t pointer) {
    auto found = presses_.find(pointer);
    if (found == presses_.end()) {
        return;
    }
    // Copied and erased before the callbacks, as in PointerUp. The handlers still hear OnPointerUp
    // and OnEndDrag, so they can drop their pressed or dragging state, but no click follows.
    const Press press = found->second;
    presses_.erase(found);
    const UiPointerEvent event = EventFor(pointer, press, {0.0f, 0.0f});
    if (auto* handler = As<UiClickHandler>(press.clickHandler)) {
        handler->OnPointerUp(event);
    }
    if (press.dragging) {
        if (auto* drag = As<UiDragHandler>(press.dragHandler)) {
            drag->OnEndDrag(event);
        }
    }
}

void UiEventSystem::Scroll(glm::vec2 pixels, glm::vec2 delta) {
    if (Component* found = FindHandler<UiScrollHandler>(UiCanvas::HitTest(world_, pixels))) {
        dynamic_cast<UiScrollHandler*>(found)->OnScroll(delta);
    }
}

void UiEventSystem::Tap(glm::vec2 pixels) {
    // Uses the mouse's id, so a mouse press in progress is cancelled first. Down and up share one
    // position, so no movement is added between them.
    PointerDown(kMousePointer, pixels);
    PointerUp(kMousePointer, pixels);
}

void UiEventSystem::SetFocus(UiInputField* field) {
    UiInputField* previous = Focused();
    if (previous == field) {
        return;
    }
    // Replaced before FocusLost runs, so code called from there already finds the new focus. A
    // null field just clears it.
    focused_ = Ref<UiInputField>(field);
    if (previous) {
        previous->FocusLost();
    }
}

} // namespace qelmo
