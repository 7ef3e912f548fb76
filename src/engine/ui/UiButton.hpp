// A button: raises OnClick when the player taps it, or when code calls Click (screens are
// tested that way), but only while it is usable (see UiSelectable).
#pragma once

#include "engine/ui/UiEvent.hpp"
#include "engine/ui/UiSelectable.hpp"

namespace qelmo {

class UiButton : public UiSelectable {
public:
    UiEvent<>& OnClick() { return onClick_; }

    /// Raises OnClick when usable; returns whether it did.
    bool Click();

    void OnPointerClick(const UiPointerEvent& event) override;

private:
    UiEvent<> onClick_;
};

} // namespace qelmo
