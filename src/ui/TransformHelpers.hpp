// Two small tree utilities the screens share.
#pragma once

#include "engine/core/GameObject.hpp"

#include <vector>

namespace qelmo::TransformHelpers {

/// Destroys every child of `parent` (at the end of the frame), last child first.
void RemoveAllChildren(GameObject& parent);

/// Enables or disables every component of kind T on `root` and below it, inactive objects
/// included.
template <class T> void EnableComponentsInChildren(GameObject& root, bool enabled) {
    for (T* component : root.GetComponents<T>()) {
        component->SetEnabled(enabled);
    }
    for (GameObject* child : root.Children()) {
        EnableComponentsInChildren<T>(*child, enabled);
    }
}

} // namespace qelmo::TransformHelpers
