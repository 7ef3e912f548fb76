/*
 * Links a click on the object's UiButton to the battle manager's camera zoom; Awake adds the
 * listener, and without a button there it adds none.
 */
#include "battle/scene/CameraActionButton.hpp"

#include "battle/scene/GamePlayManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiButton.hpp"

namespace qelmo {

void CameraActionButton::Awake() {
    if (auto* button = GetGameObject().GetComponent<UiButton>()) {
        button->OnClick().AddListener([this] { OnPress(); });
    }
}

void CameraActionButton::OnPress() {
    if (manager) {
        manager->StartActionMoveCameraToZoomPos();
    }
}

} // namespace qelmo
