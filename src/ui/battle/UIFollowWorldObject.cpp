/*
 * Refreshes the target position from the anchor before the base class places the control with it.
 */
#include "ui/battle/UIFollowWorldObject.hpp"

#include "engine/core/GameObject.hpp"

namespace qelmo {

void UIFollowWorldObject::LateUpdate() {
    if (const GameObject* anchor = targetObject.Get()) {
        targetPosition = anchor->GetTransform().Position() + offset;
    }
    UIFollowWorldPosition::LateUpdate();
}

} // namespace qelmo
