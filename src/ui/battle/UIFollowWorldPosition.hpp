// Keeps a screen control over a point of the 3D world: after every frame it moves to where
// the main camera sees `targetPosition`. It stays see-through until it has been placed once,
// so it never flashes at a wrong place, and while the point is behind the camera.
// With `keepOnScreen` a point near an edge keeps the whole control in view; with
// `takesPresses` the control catches presses while it is shown (a see-through one never).
#pragma once

#include "engine/core/Component.hpp"

#include <glm/vec3.hpp>

namespace qelmo {

class UiCanvasGroup;

class UIFollowWorldPosition : public Component {
public:
    glm::vec3 targetPosition{0.0f};
    bool alreadyShown = false;
    /// Slides the control back inside the screen where the point lies near an edge.
    bool keepOnScreen = false;
    /// How far parts of the control stand out left and right of its own rectangle; kept on
    /// screen too.
    float sideOverhang = 0.0f;
    bool takesPresses = false;

protected:
    void Awake() override;
    void LateUpdate() override;
    /// Whether there is a point to follow yet.
    virtual bool HasTarget() const { return true; }

private:
    UiCanvasGroup* opacity_ = nullptr;
};

} // namespace qelmo
