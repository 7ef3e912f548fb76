/*
 * Connects the sign-in panel's inputs and buttons to the game service. Each click handler reads
 * the inputs as they are at that moment, sends the request and passes callbacks that lead back to
 * the three result methods. Those inform the game instance where it is concerned and then raise
 * the panel's event, so listeners run after the instance has been told. Without a game service a
 * click does nothing.
 */
#include "login/UIAuthentication.hpp"

#include "engine/ui/UiInputField.hpp"
#include "platform/Device.hpp"
#include "service/BaseGameService.hpp"
#include "shell/GameInstance.hpp"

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
    if (BaseGameService* service = GameInstance::GameService()) {
        service->Login(
            Username(), Password(), [this](const PlayerResult& result) { OnLoginSuccess(result); },
            [this](const std::string& error) { OnError(error); });
    }
}

void UIAuthentication::OnClickRegister() {
    if (BaseGameService* service = GameInstance::GameService()) {
        service->Register(
            Username(), Password(),
            [this](const PlayerResult& result) { OnRegisterSuccess(result); },
            [this](const std::string& error) { OnError(error); });
    }
}

// Unlike OnClickRegister, success here counts as a sign-in: it runs OnLoginSuccess and raises
// eventLogin, not eventRegister.
void UIAuthentication::OnClickRegisterOrLogin() {
    if (BaseGameService* service = GameInstance::GameService()) {
        service->RegisterOrLogin(
            Username(), Password(), [this](const PlayerResult& result) { OnLoginSuccess(result); },
            [this](const std::string& error) { OnError(error); });
    }
}

void UIAuthentication::OnClickGuestLogin() {
    BaseGameService* service = GameInstance::GameService();
    // The guest account is tied to the device identifier and not to the inputs, so a missing
    // device ends the click without a request or an error event.
    if (service == nullptr || device == nullptr) {
        return;
    }
    service->GuestLogin(
        device->UniqueIdentifier(), [this](const PlayerResult& result) { OnLoginSuccess(result); },
        [this](const std::string& error) { OnError(error); });
}

void UIAuthentication::OnLoginSuccess(const PlayerResult& result) {
    if (GameInstance* instance = GameInstance::Singleton()) {
        instance->OnGameServiceLogin(result);
    }
    eventLogin.Invoke();
}

// The result is not passed to the game instance, so the player stays signed out until a log-in
// follows.
void UIAuthentication::OnRegisterSuccess(const PlayerResult&) {
    eventRegister.Invoke();
}

void UIAuthentication::OnError(const std::string& error) {
    if (GameInstance* instance = GameInstance::Singleton()) {
        instance->OnGameServiceError(error);
    }
    eventError.Invoke();
}

} // namespace qelmo
