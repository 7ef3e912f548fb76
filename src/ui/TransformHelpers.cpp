/*
 * Destroys children last to first, walking its own copy of the child list.
 */
#include "ui/TransformHelpers.hpp"

namespace qelmo::TransformHelpers {

void RemoveAllChildren(GameObject& parent) {
    const std::vector<GameObject*> children = parent.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->Destroy();
    }
}

} // namespace qelmo::TransformHelpers
