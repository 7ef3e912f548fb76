/*
 * Switches the scene between its start prompt and its sign-in panel, with each show or hide call
 * doing nothing when its reference is empty, so a scene may leave out a dialog.
 */
#include "login/LoginSceneManager.hpp"

#include "engine/core/GameObject.hpp"
#include "login/UIAuthentication.hpp"
#include "shell/ClientActions.hpp"

namespace qelmo {

void LoginSceneManager::Awake() {
    HideLoginDialog();
    ShowClickStart();
}

void LoginSceneManager::OnClickStart() {
    if (actions != nullptr) {
        actions->ResumeSignIn([this] { ShowLoginDialog(); });
    }
    // Does not wait for the outcome, so the prompt cannot be clicked again while the sign-in is
    // being resumed.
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
