// Routes the player's presses to UI controls, one per world (World::GetSystem). Each press (the
// mouse's left button or one finger) goes to the top-most raycast-target graphic under it
// (UiCanvas::HitTest); from there its down, up and click go to the first UiClickHandler on that
// object or above it, its drag to the first UiDragHandler, the wheel to the first
// UiScrollHandler. A click needs the release over the same handler and no drag in between.
// While fingers are on the screen the mouse is ignored, so a back-end that also reports
// touches as mouse events does not press twice. It also remembers which text input has focus.
//
// Tests press controls through the same path with PointerDown/Up or Tap, in window pixels.
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/WorldSystem.hpp"
#include "engine/ui/UiPointerHandlers.hpp"

#include <cstdint>
#include <map>
#include <set>

namespace qelmo {

class Component;
class GameObject;
class UiInputField;
class World;

class UiEventSystem : public WorldSystem {
public:
    static constexpr std::int64_t kMousePointer = -1;
    /// How far (canvas units) a press moves before it becomes a drag.
    static constexpr float kDragThreshold = 10.0f;

    explicit UiEventSystem(World& world) : world_(world) {}

    /// Applies this frame's pointer, touch and wheel input; later calls in the same frame do
    /// nothing (every canvas calls it).
    void ProcessInput();

    void PointerDown(std::int64_t pointer, glm::vec2 pixels);
    void PointerMove(std::int64_t pointer, glm::vec2 pixels);
    void PointerUp(std::int64_t pointer, glm::vec2 pixels);
    /// The press ends without a click (a finger the system took away).
    void PointerCancel(std::int64_t pointer);
    void Scroll(glm::vec2 pixels, glm::vec2 delta);
    /// A press and release at one place.
    void Tap(glm::vec2 pixels);

    /// The text input with focus, or nullptr.
    UiInputField* Focused() const { return focused_.Get(); }
    /// Moves focus; the input losing it ends its edit. A platform with an on-screen keyboard
    /// shows it exactly while some input has focus.
    void SetFocus(UiInputField* field);
    bool WantsTextInput() const { return Focused() != nullptr; }

private:
    struct Press {
        Ref<Component> clickHandler;
        Ref<Component> dragHandler;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 position{0.0f};
        bool dragging = false;
    };

    void ProcessTouches();
    void ProcessMouse();
    UiPointerEvent EventFor(std::int64_t pointer, const Press& press, glm::vec2 delta) const;

    World& world_;
    std::map<std::int64_t, Press> presses_;
    std::set<std::int64_t> ignoredTouches_; // fingers first seen already down
    Ref<UiInputField> focused_;
    std::uint64_t processedFrame_ = 0;
};

} // namespace qelmo
