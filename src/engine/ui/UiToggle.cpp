/*
 * Keeps a toggle's value, graphic and group in step. Clicks and code both change the value through
 * Set, which asks the group before going off and tells it after going on.
 */
#include "engine/ui/UiToggle.hpp"

#include "engine/ui/UiGraphic.hpp"
#include "engine/ui/UiToggleGroup.hpp"

namespace qelmo {

void UiToggle::Set(bool on, bool notify) {
    if (on == isOn_) {
        return;
    }
    UiToggleGroup* group = group_.Get();
    if (!on && group && !group->MaySwitchOff(*this)) {
        return;
    }
    // Stored before the group and listeners are told, so a callback reading IsOn sees the new
    // value.
    isOn_ = on;
    ShowValue();
    // The others go off (and say so) before this one reports going on.
    if (on && group) {
        group->NotifyToggleOn(*this, notify);
    }
    if (notify) {
        onValueChanged_.Invoke(isOn_);
    }
}

bool UiToggle::Click() {
    if (!IsInteractable()) {
        return false;
    }
    const bool wasOn = isOn_;
    Set(!isOn_, true);
    // Set leaves the toggle on when the group refuses to let it go off.
    if (wasOn && isOn_) {
        onClickWhileOn_.Invoke();
    }
    return true;
}

void UiToggle::OnPointerClick(const UiPointerEvent& event) {
    (void)event;
    Click();
}

void UiToggle::SetGroup(UiToggleGroup* group) {
    UiToggleGroup* current = group_.Get();
    if (current == group) {
        return;
    }
    if (current) {
        current->Unregister(*this);
    }
    group_ = Ref<UiToggleGroup>(group);
    if (group) {
        group->Register(*this);
        // The value does not change here, so Set is not involved and the group must be told
        // directly.
        if (isOn_) {
            group->NotifyToggleOn(*this, true);
        }
    }
}

void UiToggle::SetGraphic(UiGraphic* graphic) {
    graphic_ = Ref<UiGraphic>(graphic);
    ShowValue();
}

void UiToggle::ShowValue() {
    if (UiGraphic* graphic = graphic_.Get()) {
        graphic->SetEnabled(isOn_);
    }
}

void UiToggle::OnDestroy() {
    SetGroup(nullptr);
}

} // namespace qelmo
