// Picking in the demo: when the primary pointer button goes down, a ray from the main camera
// through the pointer finds the first collider; a character hit is highlighted (and any
// other un-highlighted), with a burst of sparks and a sound. Presses that the UI takes are
// left to it.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

namespace qelmo {

class GameObject;

class DemoPicker : public Component {
public:
    /// `onPick` hears every pick: the character highlighted, or nullptr when a press missed
    /// them all. `isOverUi` says whether a pointer position belongs to the UI.
    std::function<void(GameObject* picked)> onPick;
    std::function<bool(glm::vec2 pointer)> isOverUi;

    /// The highlighted character, or nullptr.
    GameObject* Picked() const;

protected:
    void Update() override;

private:
    void Highlight(GameObject* picked);
    void Burst(GameObject& at);
};

} // namespace qelmo
