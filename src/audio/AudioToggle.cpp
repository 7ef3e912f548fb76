/*
 * Ties a UiToggle to a sound group's stored state in both directions: Awake listens for the
 * control's changes, and OnEnable shows what the manager has stored.
 */
#include "audio/AudioToggle.hpp"

#include "audio/AudioManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiToggle.hpp"

namespace qelmo {

void AudioToggle::Awake() {
    if (!toggle) {
        toggle = GetGameObject().GetComponent<UiToggle>();
    }
    // The flag keeps a repeated Awake from adding a second listener.
    if (toggle && !subscribed_) {
        subscribed_ = true;
        toggle->OnValueChanged().AddListener([this](bool isOn) {
            if (AudioManager* manager = audioManager.Get()) {
                manager->SetVolumeIsOn(SettingId(), isOn);
                // Shown again from what is stored, which a failed save left as it was.
                toggle->SetIsOnWithoutNotify(manager->GetVolumeIsOn(SettingId()));
            }
        });
    }
}

void AudioToggle::OnEnable() {
    const AudioManager* manager = audioManager.Get();
    if (toggle) {
        // Set without notifying, or merely showing the state would run the listener and write it
        // back.
        toggle->SetIsOnWithoutNotify(manager != nullptr && manager->GetVolumeIsOn(SettingId()));
    }
}

} // namespace qelmo
