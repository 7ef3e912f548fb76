/*
 * Decides whether a control is usable by checking the groups from its object up to the root.
 */
#include "engine/ui/UiCanvasGroup.hpp"

#include "engine/core/GameObject.hpp"

namespace qelmo {

bool UiCanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        for (const UiCanvasGroup* group : at->GetComponents<UiCanvasGroup>()) {
            // One enabled group that is switched off settles it; disabled groups have no say.
            if (group->Enabled() && !group->interactable_) {
                return false;
            }
        }
    }
    return true;
}

} // namespace qelmo
