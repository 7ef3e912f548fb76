#include "app/game/BackKey.hpp"

#include "engine/core/World.hpp"
#include "privacy/PrivacyPolicy.hpp"
#include "privacy/PrivacyScene.hpp"
#include "settings/SettingsPanel.hpp"
#include "ui/UIHistoryManager.hpp"

namespace qelmo {

bool GoBack(World& world) {
    if (GameObject* privacy = world.Find(kPrivacyPanelName)) {
        if (auto* policy = privacy->GetComponent<PrivacyPolicy>(); policy && policy->IsUIActive()) {
            policy->ClosePolicyGUI();
            return true;
        }
    }
    if (GameObject* settings = world.Find(kSettingsPanelName)) {
        settings->Destroy();
        return true;
    }
    if (auto* history = world.FindObjectOfType<UIHistoryManager>()) {
        history->Back();
        return true;
    }
    return false;
}

} // namespace qelmo
