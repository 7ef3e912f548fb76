#include "login/LoginSceneManager.hpp"

#include "engine/core/GameObject.hpp"
#include "login/UIAuthentication.hpp"
#include "shell/ClientActions.hpp"

namespace qelmo {

// Also here: a world torn down without hooks frees its components all the same.
LoginSceneManager::~LoginSceneManager() {
    OnDestroy();
}

void LoginSceneManager::OnDestroy() {
    if (singleton_ == this) {
        singleton_ = nullptr;
    }
}

void LoginSceneManager::Awake() {
    if (singleton_ != nullptr && singleton_ != this) {
        GetGameObject().Destroy();
        return;
    }
    singleton_ = this;
    HideLoginDialog();
    ShowClickStart();
}

void LoginSceneManager::OnClickStart() {
    if (actions != nullptr) {
        actions->ResumeSignIn([this] { ShowLoginDialog(); });
    }
    HideClickStart();
}

void LoginSceneManager::ShowLoginDialog() {
    if (loginDialog) {
        loginDialog->Show();
    }
}
void LoginSceneManager::HideLoginDialog() {
    if (loginDialog) {
        loginDialog->Hide();
    }
}
void LoginSceneManager::ShowRegisterDialog() {
    if (registerDialog) {
        registerDialog->Show();
    }
}
void LoginSceneManager::HideRegisterDialog() {
    if (registerDialog) {
        registerDialog->Hide();
    }
}
void LoginSceneManager::ShowClickStart() {
    if (clickStartObject) {
        clickStartObject->SetActive(true);
    }
}
void LoginSceneManager::HideClickStart() {
    if (clickStartObject) {
        clickStartObject->SetActive(false);
    }
}

} // namespace qelmo
