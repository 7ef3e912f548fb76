/*
 * Decides what one step back means by trying candidates in a fixed order: an open privacy panel,
 * the settings panel, the battle screens, then the panel history. The first that applies settles
 * the matter.
 */
#include "app/game/BackKey.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiButton.hpp"
#include "privacy/PrivacyPolicy.hpp"
#include "privacy/PrivacyScene.hpp"
#include "settings/SettingsPanel.hpp"
#include "ui/UIHistoryManager.hpp"
#include "ui/battle/UIBattleScreens.hpp"
#include "ui/battle/UILose.hpp"
#include "ui/battle/UIPauseGame.hpp"
#include "ui/battle/UIWin.hpp"

namespace qelmo {

namespace {

// In battle Escape pauses, and closes the pause screen again; an end screen keeps it.
bool TogglePause(UIBattleScreens& screens) {
    UIPauseGame* pause = screens.pause;
    if (pause == nullptr || (screens.win && screens.win->IsVisible()) ||
        (screens.lose && screens.lose->IsVisible())) {
        return false;
    }
    if (pause->IsVisible()) {
        // Clicking the button takes Escape down the same path as pressing continue, instead of
        // only hiding the screen here.
        pause->buttonContinue->Click();
    } else {
        pause->Show();
    }
    return true;
}

} // namespace

bool GoBack(World& world) {
    if (GameObject* privacy = world.Find(kPrivacyPanelName)) {
        // The object may exist while its panel is closed; then the search goes on.
        if (auto* policy = privacy->GetComponent<PrivacyPolicy>(); policy && policy->IsUIActive()) {
            policy->ClosePolicyGUI();
            return true;
        }
    }
    if (GameObject* settings = world.Find(kSettingsPanelName)) {
        settings->Destroy();
        return true;
    }
    // In battle this answer is final: a false over an end screen does not fall through to the
    // history.
    if (auto* screens = world.FindObjectOfType<UIBattleScreens>()) {
        return TogglePause(*screens);
    }
    if (auto* history = world.FindObjectOfType<UIHistoryManager>()) {
        history->Back();
        return true;
    }
    return false;
}

} // namespace qelmo
