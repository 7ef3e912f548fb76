// Binds an on/off control to a sound group: it shows the group's state whenever it is
// enabled, and switching it switches the group. A toggle for a group the manager does not
// know shows off, and its changes are ignored.
#pragma once

#include "audio/AudioComponent.hpp"
#include "engine/core/Ref.hpp"

namespace qelmo {

class UiToggle;

class AudioToggle : public AudioComponent {
public:
    /// The control; when unset, the one on the same object.
    Ref<UiToggle> toggle;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool subscribed_ = false;
};

} // namespace qelmo
