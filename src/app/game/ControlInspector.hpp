// Reads the screens the way a player sees them: which controls are visible, their visible
// text, whether they can be used or are selected, and where they are on the screen. The UI
// driver finds controls by their stable name (or, failing that, by their visible text) and
// prints them with `dump`. A control is an object with a rectangle on a canvas that either
// has a stable dotted name ("map.start") or can be pressed.
#pragma once

#include "engine/ui/UiRect.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace qelmo {

class GameObject;
class World;

struct ControlState {
    std::string name;
    std::string text;
    bool enabled = true;
    bool selected = false; ///< a switch that is on, or a card picked in its list
    UiRect screenRect;
};

class ControlInspector {
public:
    explicit ControlInspector(World& world) : world_(world) {}

    /// Active, on a canvas, not faded out and at least partly inside the window.
    bool IsVisible(const GameObject& object) const;
    /// The visible control named `name`; failing that, the visible pressable control whose
    /// visible text is `name`; else none.
    GameObject* Find(std::string_view name) const;
    /// Every visible control, in creation order.
    std::vector<ControlState> VisibleControls() const;
    ControlState StateOf(const GameObject& object) const;
    /// The first text on the object or below it (what a text input shows: its text, else
    /// its place-holder; a password input's letters as stars).
    static std::string VisibleText(const GameObject& object);
    /// The names of the visible controls, comma separated, for a failure message.
    std::string Summary() const;
    /// One JSON line: name, text, enabled, selected, rect [x, y, width, height] in pixels.
    static std::string ToJson(const ControlState& state);

private:
    static bool IsControl(const GameObject& object);

    World& world_;
};

} // namespace qelmo
