/*
 * Sends pointer clicks through Click, so taps and code obey the same usable check.
 */
#include "engine/ui/UiButton.hpp"

namespace qelmo {

bool UiButton::Click() {
    if (!IsInteractable()) {
        return false;
    }
    onClick_.Invoke();
    return true;
}

void UiButton::OnPointerClick(const UiPointerEvent& event) {
    (void)event;
    Click();
}

} // namespace qelmo
