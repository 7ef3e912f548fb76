#include "login/LoginScene.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiInputField.hpp"
#include "engine/ui/UiText.hpp"
#include "login/LoginSceneManager.hpp"
#include "login/UIAuthentication.hpp"
#include "shell/GameInstance.hpp"
#include "texts/GameText.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"

namespace qelmo {

namespace {

constexpr float kTitleSize = 72.0f;
// Long enough for any real name or password; the service hashes the password anyway.
constexpr int kInputLimit = 64;

UIAuthentication& BuildPanel(const UIControls& controls, GameObject& canvas,
                             const LoginSceneSettings& settings) {
    const UITheme& theme = controls.Theme();
    const glm::vec2 size{560.0f, 372.0f};
    const float inner = size.x - 2 * theme.padding;
    GameObject& panel =
        controls
            .Panel(canvas, "login.panel", UIControls::Centered(size, {0.0f, 60.0f}), theme.panel)
            .GetGameObject();
    auto& authentication = panel.AddComponent<UIAuthentication>();
    authentication.device = settings.device;
    authentication.actions = settings.actions;
    float y = theme.padding;
    controls.TextLabel(panel, "login.heading",
                       UIControls::TopLeft({theme.padding, y}, {inner, 40.0f}), ScreenText::SIGN_IN,
                       theme.headingSize);
    y += 40.0f + theme.spacing;
    UiInputField& username = controls.TextInput(
        panel, "login.username",
        UIControls::TopLeft({theme.padding, y}, {inner, theme.inputHeight}), ScreenText::USER_NAME);
    username.SetCharacterLimit(kInputLimit);
    authentication.inputUsername = username;
    y += theme.inputHeight + theme.spacing;
    UiInputField& password = controls.TextInput(
        panel, "login.password",
        UIControls::TopLeft({theme.padding, y}, {inner, theme.inputHeight}), ScreenText::PASSWORD);
    password.SetCharacterLimit(kInputLimit);
    password.SetContentType(UiInputField::ContentType::Password);
    authentication.inputPassword = password;
    y += theme.inputHeight + 2 * theme.spacing;
    const float half = (inner - theme.spacing) / 2;
    controls
        .TextButton(panel, "login.login",
                    UIControls::TopLeft({theme.padding, y}, {half, theme.buttonSize.y}),
                    ScreenText::LOG_IN)
        .OnClick()
        .AddListener([&authentication] { authentication.OnClickLogin(); });
    controls
        .TextButton(panel, "login.register",
                    UIControls::TopLeft({theme.padding + half + theme.spacing, y},
                                        {half, theme.buttonSize.y}),
                    ScreenText::REGISTER, UIControls::ButtonStyle::Secondary)
        .OnClick()
        .AddListener([&authentication] { authentication.OnClickRegister(); });
    y += theme.buttonSize.y + theme.spacing;
    controls
        .TextButton(panel, "login.guest",
                    UIControls::TopLeft({theme.padding, y}, {inner, theme.buttonSize.y}),
                    ScreenText::PLAY_AS_GUEST, UIControls::ButtonStyle::Secondary)
        .OnClick()
        .AddListener([&authentication] { authentication.OnClickGuestLogin(); });
    // Registering does not sign in: the player is told to log in with the new account.
    authentication.eventRegister.AddListener([] {
        if (GameInstance* instance = GameInstance::Singleton()) {
            instance->ShowMessageDialog(LanguageManager::GetText(GameText::TITLE_INFO_DIALOG),
                                        LanguageManager::TextOrEnglish(ScreenText::ACCOUNT_READY));
        }
    });
    return authentication;
}

} // namespace

void BuildLoginScene(World& world, const LoginSceneSettings& settings) {
    const UIControls controls(settings.theme != nullptr ? *settings.theme : UITheme::Default());
    const UITheme& theme = controls.Theme();
    UiCanvas& canvas = UiCanvas::Create(world, "LoginCanvas");
    GameObject& root = canvas.GetGameObject();
    controls.Panel(root, "login.background", RectLayout::Stretch(), theme.background);
    controls.Label(root, "login.title", UIControls::Centered({800.0f, 100.0f}, {0.0f, -250.0f}),
                   "Qelmo", kTitleSize, UiTextAlignment::Center);
    auto& manager = root.AddComponent<LoginSceneManager>();
    UiButton& start = controls.TextButton(root, "login.start",
                                          UIControls::Centered(theme.buttonSize, {0.0f, 60.0f}),
                                          ScreenText::TAP_TO_START);
    start.OnClick().AddListener([&manager] { manager.OnClickStart(); });
    manager.clickStartObject = start.GetGameObject();
    manager.actions = settings.actions;
    manager.loginDialog = BuildPanel(controls, root, settings);
}

} // namespace qelmo
