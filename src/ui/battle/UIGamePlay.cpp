/*
 * Ties the battle bar's controls to the manager: Start wires the two switches, Update rewrites the
 * wave counter every frame. The manager must be set before Start, or the switches stay unwired.
 */
#include "ui/battle/UIGamePlay.hpp"

#include "battle/scene/GamePlayManager.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"

#include <string>

namespace qelmo {

void UIGamePlay::Start() {
    if (!manager) {
        return;
    }
    if (UiToggle* toggle = toggleAutoPlay.Get()) {
        toggle->SetIsOnWithoutNotify(manager->IsAutoPlay());
        // Shown again from what is stored, which a failed save left as it was.
        toggle->OnValueChanged().AddListener([this, toggle](bool on) {
            manager->SetIsAutoPlay(on);
            // Set without notifying, since a notification would call this same listener again. If
            // the manager kept the old value, the switch springs back to it.
            toggle->SetIsOnWithoutNotify(manager->IsAutoPlay());
        });
    }
    if (UiToggle* toggle = toggleSpeedMultiply.Get()) {
        toggle->SetIsOnWithoutNotify(manager->IsSpeedMultiply());
        toggle->OnValueChanged().AddListener([this, toggle](bool on) {
            manager->SetIsSpeedMultiply(on);
            toggle->SetIsOnWithoutNotify(manager->IsSpeedMultiply());
        });
    }
}

void UIGamePlay::Update() {
    UiText* wave = textWave.Get();
    if (!wave || !manager) {
        return;
    }
    // Wave 0 means that none has come in yet and gives an empty text; wave 2 of 3 passes "2" and
    // "3" to the format.
    wave->SetText(manager->currentWave > 0
                      ? LanguageManager::Format(ScreenText::FORMAT_WAVE,
                                                {std::to_string(manager->currentWave),
                                                 std::to_string(manager->MaxWave())})
                      : "");
}

} // namespace qelmo
