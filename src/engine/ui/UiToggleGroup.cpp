/*
 * Keeps the member list and enforces the one-choice rule together with UiToggle::Set, which calls
 * back into MaySwitchOff and NotifyToggleOn. Loops that switch toggles walk a copy from Toggles(),
 * so a handler that joins or leaves does not disturb them.
 */
#include "engine/ui/UiToggleGroup.hpp"

#include "engine/ui/UiToggle.hpp"

#include <algorithm>

namespace qelmo {

std::vector<UiToggle*> UiToggleGroup::Toggles() const {
    std::vector<UiToggle*> members;
    for (const Ref<UiToggle>& toggle : toggles_) {
        if (UiToggle* member = toggle.Get(); member && !member->IsDestroyed()) {
            members.push_back(member);
        }
    }
    return members;
}

std::vector<UiToggle*> UiToggleGroup::ActiveToggles() const {
    std::vector<UiToggle*> on = Toggles();
    std::erase_if(on, [](const UiToggle* toggle) { return !toggle->IsOn(); });
    return on;
}

void UiToggleGroup::SetAllTogglesOff(bool notify) {
    // Makes MaySwitchOff agree to everything; otherwise the last toggle still on would refuse to
    // go off.
    clearing_ = true;
    for (UiToggle* toggle : Toggles()) {
        toggle->Set(false, notify);
    }
    clearing_ = false;
}

void UiToggleGroup::EnsureValidState() {
    const std::vector<UiToggle*> members = Toggles();
    if (members.empty()) {
        return;
    }
    const std::vector<UiToggle*> on = ActiveToggles();
    if (on.empty()) {
        if (!allowSwitchOff_) {
            members.front()->SetIsOn(true);
        }
    } else if (on.size() > 1) {
        // The first in joining order wins: with B and C on out of A, B, C, only C is switched off.
        // This applies even when switching off is allowed.
        NotifyToggleOn(*on.front(), true);
    }
}

void UiToggleGroup::Register(UiToggle& toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&](const Ref<UiToggle>& member) { return member.Get() == &toggle; })) {
        toggles_.emplace_back(toggle);
    }
}

void UiToggleGroup::Unregister(UiToggle& toggle) {
    // Also sweeps out entries whose toggle is gone.
    std::erase_if(toggles_,
                  [&](const Ref<UiToggle>& member) { return !member || member.Get() == &toggle; });
}

void UiToggleGroup::NotifyToggleOn(UiToggle& toggle, bool notify) {
    for (UiToggle* other : Toggles()) {
        if (other != &toggle && other->IsOn()) {
            other->Set(false, notify);
        }
    }
}

bool UiToggleGroup::MaySwitchOff(const UiToggle& toggle) const {
    if (allowSwitchOff_ || clearing_) {
        return true;
    }
    // The toggle asking is still on at this point, so it has to be left out of the search.
    const std::vector<UiToggle*> on = ActiveToggles();
    return std::any_of(on.begin(), on.end(),
                       [&](const UiToggle* other) { return other != &toggle; });
}

} // namespace qelmo
