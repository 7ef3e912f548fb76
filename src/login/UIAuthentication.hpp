// A sign-in panel: user name and password inputs with log-in, register, register-or-log-in
// and guest buttons. A successful sign-in goes to the game instance (which stores it, asks
// for a profile name when needed and loads the player's records); registering only raises
// its event, so the scene decides what follows; an error is shown by the game instance.
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/UiEvent.hpp"
#include "shell/ClientActions.hpp"
#include "ui/UIBase.hpp"

#include <string>

namespace qelmo {

class Device;
class UiInputField;

class UIAuthentication : public UIBase {
public:
    Ref<UiInputField> inputUsername;
    Ref<UiInputField> inputPassword;
    UiEvent<> eventLogin;
    UiEvent<> eventRegister;
    UiEvent<> eventError;
    /// Gives the guest sign-in its device identifier; not owned.
    Device* device = nullptr;
    /// How the buttons reach the service; not owned (none: they do nothing).
    ClientActions* actions = nullptr;

    /// The input's text, or the empty text without an input; writes are ignored then.
    std::string Username() const;
    void SetUsername(const std::string& text);
    std::string Password() const;
    void SetPassword(const std::string& text);

    void OnClickLogin();
    void OnClickRegister();
    void OnClickRegisterOrLogin();
    void OnClickGuestLogin();

private:
    // What the panel raises after a sign-in, and once an error has been confirmed.
    ClientActions::Done SignedIn();
    ClientActions::AfterError Failed();
};

} // namespace qelmo
