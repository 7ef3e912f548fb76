// Keeps a screen control over an object of the 3D world (a unit's anchor), `offset` above
// it in world units: the anchor's position is handed to the position follower every frame.
// Without an anchor the control stays hidden.
#pragma once

#include "engine/core/Ref.hpp"
#include "ui/battle/UIFollowWorldPosition.hpp"

namespace qelmo {

class GameObject;

class UIFollowWorldObject : public UIFollowWorldPosition {
public:
    Ref<GameObject> targetObject;
    glm::vec3 offset{0.0f};

protected:
    void LateUpdate() override;
    bool HasTarget() const override { return static_cast<bool>(targetObject); }
};

} // namespace qelmo
