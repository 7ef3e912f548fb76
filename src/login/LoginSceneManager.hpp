// The sign-in scene's manager: the start prompt resumes the sign-in stored in the
// preferences (the service checks it and issues a new token); when that fails the sign-in
// panel opens, without an error message, since a missing or stale sign-in is no mistake.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace qelmo {

class ClientActions;
class GameObject;
class UIAuthentication;

class LoginSceneManager : public Component {
public:
    Ref<UIAuthentication> loginDialog;
    Ref<UIAuthentication> registerDialog;
    Ref<GameObject> clickStartObject;
    /// How the start prompt resumes the sign-in; not owned.
    ClientActions* actions = nullptr;

    void OnClickStart();
    void ShowLoginDialog();
    void HideLoginDialog();
    void ShowRegisterDialog();
    void HideRegisterDialog();
    void ShowClickStart();
    void HideClickStart();

protected:
    void Awake() override;
};

} // namespace qelmo
