// An on/off control. A tap (or Click from code) flips it while it is usable; SetIsOn sets it
// from code whether or not it is usable. OnValueChanged is raised on every real change, with
// the new value. In a toggle group, switching one on switches the others off, and a group that
// does not allow switching off keeps its last toggle on (see UiToggleGroup). The graphic (a
// check mark) is shown exactly while the toggle is on. A tap that finds it on and leaves it on
// (its group keeps one on) raises OnClickWhileOn, so a second tap on a chosen option can mean
// "go".
#pragma once

#include "engine/ui/UiEvent.hpp"
#include "engine/ui/UiSelectable.hpp"

namespace qelmo {

class UiToggleGroup;

class UiToggle : public UiSelectable {
public:
    explicit UiToggle(bool isOn = false) : isOn_(isOn) {}

    bool IsOn() const { return isOn_; }
    /// Sets the value and raises OnValueChanged when it changed (a group may refuse "off").
    void SetIsOn(bool on) { Set(on, true); }
    /// The same without raising OnValueChanged (the group still switches the others off,
    /// silently too).
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }
    UiEvent<>& OnClickWhileOn() { return onClickWhileOn_; }

    /// Flips the value when usable; returns whether it was usable.
    bool Click();

    UiToggleGroup* Group() const { return group_.Get(); }
    /// Joins `group` (nullptr: leaves its group). Joining while on switches the group's other
    /// toggles off.
    void SetGroup(UiToggleGroup* group);

    UiGraphic* Graphic() const { return graphic_.Get(); }
    void SetGraphic(UiGraphic* graphic);

    void OnPointerClick(const UiPointerEvent& event) override;

protected:
    void OnDestroy() override;

private:
    friend class UiToggleGroup;
    void Set(bool on, bool notify);
    void ShowValue();

    bool isOn_;
    Ref<UiToggleGroup> group_;
    Ref<UiGraphic> graphic_;
    UiEvent<bool> onValueChanged_;
    UiEvent<> onClickWhileOn_;
};

} // namespace qelmo
