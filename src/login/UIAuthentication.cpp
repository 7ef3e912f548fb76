/*
 * Turns the panel's button clicks into ClientActions calls, passing the current input texts and
 * callbacks that raise the panel's events when the action reports back.
 */
#include "login/UIAuthentication.hpp"

#include "engine/ui/UiInputField.hpp"
#include "platform/Device.hpp"
#include "shell/ClientActions.hpp"

namespace qelmo {

std::string UIAuthentication::Username() const {
    return inputUsername ? inputUsername->Text() : std::string();
}

void UIAuthentication::SetUsername(const std::string& text) {
    if (inputUsername) {
        inputUsername->SetText(text);
    }
}

std::string UIAuthentication::Password() const {
    return inputPassword ? inputPassword->Text() : std::string();
}

void UIAuthentication::SetPassword(const std::string& text) {
    if (inputPassword) {
        inputPassword->SetText(text);
    }
}

void UIAuthentication::OnClickLogin() {
    if (actions != nullptr) {
        actions->Login(Username(), Password(), SignedIn(), Failed());
    }
}

void UIAuthentication::OnClickRegister() {
    if (actions == nullptr) {
        return;
    }
    // The answer may come after the panel is gone, so the callback holds a Ref and checks it
    // instead of using a bare this.
    Ref<UIAuthentication> self(this);
    actions->Register(
        Username(), Password(),
        [self] {
            if (UIAuthentication* panel = self.Get()) {
                panel->eventRegister.Invoke();
            }
        },
        Failed());
}

void UIAuthentication::OnClickRegisterOrLogin() {
    if (actions != nullptr) {
        actions->RegisterOrLogin(Username(), Password(), SignedIn(), Failed());
    }
}

void UIAuthentication::OnClickGuestLogin() {
    // The guest sign-in ignores both inputs; the device identifier stands in for an account, so a
    // device is needed as well.
    if (actions != nullptr && device != nullptr) {
        actions->GuestLogin(device->UniqueIdentifier(), SignedIn(), Failed());
    }
}

// Builds a fresh callback for each request. If the panel has been freed by then, the event is
// simply not raised.
ClientActions::Done UIAuthentication::SignedIn() {
    return [self = Ref<UIAuthentication>(this)] {
        if (UIAuthentication* panel = self.Get()) {
            panel->eventLogin.Invoke();
        }
    };
}

// Fills in only the now step of AfterError and leaves its other members at their defaults.
ClientActions::AfterError UIAuthentication::Failed() {
    return {.now = [self = Ref<UIAuthentication>(this)] {
        if (UIAuthentication* panel = self.Get()) {
            panel->eventError.Invoke();
        }
    }};
}

} // namespace qelmo
