// Toggles that act as one choice: switching one on switches the others off. Unless
// AllowSwitchOff is set, one stays on: turning the only "on" toggle off is refused, and when
// the group starts with none on, its first toggle is switched on. SetAllTogglesOff clears the
// group regardless (a screen resetting a menu before choosing anew).
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace qelmo {

class UiToggle;

class UiToggleGroup : public Component {
public:
    explicit UiToggleGroup(bool allowSwitchOff = false) : allowSwitchOff_(allowSwitchOff) {}

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    /// The member toggles, in the order they joined (freed ones left out).
    std::vector<UiToggle*> Toggles() const;
    std::vector<UiToggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }

    /// Switches every member off, raising their OnValueChanged when `notify`.
    void SetAllTogglesOff(bool notify = true);
    /// Makes the group's state valid: with switching off not allowed and none on, the first
    /// toggle goes on; with more than one on, only the first of them stays on.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    friend class UiToggle;
    void Register(UiToggle& toggle);
    void Unregister(UiToggle& toggle);
    /// `toggle` went on: the others go off.
    void NotifyToggleOn(UiToggle& toggle, bool notify);
    /// Whether `toggle` may go off.
    bool MaySwitchOff(const UiToggle& toggle) const;

    bool allowSwitchOff_;
    bool clearing_ = false;
    std::vector<Ref<UiToggle>> toggles_;
};

} // namespace qelmo
