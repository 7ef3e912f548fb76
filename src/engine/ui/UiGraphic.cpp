/*
 * Mixes a graphic's final colour and gathers the graphics of a subtree depth first, with an
 * object's own ahead of its children's.
 */
#include "engine/ui/UiGraphic.hpp"

#include "engine/core/GameObject.hpp"

namespace qelmo {
namespace {

void CollectGraphics(const GameObject& object, bool includeInactive,
                     std::vector<UiGraphic*>& found) {
    // Returning here drops the whole branch, children included; a destroyed object is left out
    // even when inactive ones are asked for.
    if (object.IsDestroyed() || (!includeInactive && !object.ActiveInHierarchy())) {
        return;
    }
    for (UiGraphic* graphic : object.GetComponents<UiGraphic>()) {
        found.push_back(graphic);
    }
    for (const GameObject* child : object.Children()) {
        CollectGraphics(*child, includeInactive, found);
    }
}

} // namespace

UiColor UiGraphic::DrawColor(float alpha) const {
    UiColor color = color_ * tint_;
    color.a *= alpha;
    return color;
}

std::vector<UiGraphic*> UiGraphic::InTree(const GameObject& root, bool includeInactive) {
    std::vector<UiGraphic*> found;
    CollectGraphics(root, includeInactive, found);
    return found;
}

} // namespace qelmo
