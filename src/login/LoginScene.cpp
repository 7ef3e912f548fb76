/*
 * Assembles the sign-in screen in code and wires its parts together. BuildLoginScene makes the
 * canvas, the title and the start prompt, and gives the manager references to the prompt and to
 * the panel made by BuildPanel. Clicks on the prompt go to the manager; clicks on the panel's
 * buttons go to its UIAuthentication, which reads the inputs and calls the shared ClientActions.
 * The device and the actions are only passed on as pointers, so they have to outlive the scene.
 */
#include "login/LoginScene.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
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

// Fixed here rather than taken from the theme, unlike the panel's heading.
constexpr float kTitleSize = 72.0f;
// Long enough for any real name or password; the service hashes the password anyway.
constexpr int kInputLimit = 64;

// Builds the panel from top to bottom and returns the component that its buttons drive, so the
// caller can hand it to the scene's manager.
UIAuthentication& BuildPanel(const UIControls& controls, GameObject& canvas,
                             const LoginSceneSettings& settings) {
    const UITheme& theme = controls.Theme();
    const glm::vec2 size{560.0f, 352.0f};
    GameObject& panel =
        controls.Window(canvas, "login.panel", size, size.y, theme.panel, {0.0f, 60.0f})
            .GetGameObject();
    // The button listeners below capture this component by reference. That holds because the
    // buttons are built beneath the same panel object that owns it.
    auto& authentication = panel.AddComponent<UIAuthentication>();
    authentication.device = settings.device;
    authentication.actions = settings.actions;
    controls.TextLabel(panel, "login.heading", UIControls::Across(40.0f), ScreenText::SIGN_IN,
                       theme.headingSize);
    UiInputField& username = controls.TextInput(
        panel, "login.username", UIControls::Across(theme.inputHeight), ScreenText::USER_NAME);
    username.SetCharacterLimit(kInputLimit);
    authentication.inputUsername = username;
    UiInputField& password = controls.TextInput(
        panel, "login.password", UIControls::Across(theme.inputHeight), ScreenText::PASSWORD);
    password.SetCharacterLimit(kInputLimit);
    password.SetContentType(UiInputField::ContentType::Password);
    authentication.inputPassword = password;
    // Log in and register share one row, while the guest button is added to the panel itself and
    // gets a line of its own.
    GameObject& account =
        controls.Row(panel, "login.account", UIControls::Across(theme.buttonSize.y))
            .GetGameObject();
    controls.TextButton(account, "login.login", RectLayout::Stretch(), ScreenText::LOG_IN)
        .OnClick()
        .AddListener([&authentication] { authentication.OnClickLogin(); });
    controls
        .TextButton(account, "login.register", RectLayout::Stretch(), ScreenText::REGISTER,
                    UIControls::ButtonStyle::Secondary)
        .OnClick()
        .AddListener([&authentication] { authentication.OnClickRegister(); });
    controls
        .TextButton(panel, "login.guest", UIControls::Across(theme.buttonSize.y),
                    ScreenText::PLAY_AS_GUEST, UIControls::ButtonStyle::Secondary)
        .OnClick()
        .AddListener([&authentication] { authentication.OnClickGuestLogin(); });
    // Registering does not sign in: the player is told to log in with the new account.
    authentication.eventRegister.AddListener([] {
        // Without a game instance there is nothing to show the dialog with, and the registration
        // passes without a message.
        if (GameInstance* instance = GameInstance::Singleton()) {
            instance->ShowMessageDialog(LanguageManager::GetText(GameText::TITLE_INFO_DIALOG),
                                        LanguageManager::TextOrEnglish(ScreenText::ACCOUNT_READY));
        }
    });
    return authentication;
}

} // namespace

// The order matters in one place: the manager must exist before the start button's listener can
// capture it.
void BuildLoginScene(World& world, const LoginSceneSettings& settings) {
    // These controls last only for this call, so listeners capture the manager or the panel's
    // component and never the controls.
    const UIControls controls(settings.theme != nullptr ? *settings.theme : UITheme::Default());
    const UITheme& theme = controls.Theme();
    UiCanvas& canvas = UiCanvas::Create(world, "LoginCanvas");
    GameObject& root = canvas.GetGameObject();
    controls.Panel(root, "login.background", RectLayout::Stretch(), theme.background);
    controls.Label(root, "login.title", UIControls::Centered({440.0f, 100.0f}, {0.0f, -250.0f}),
                   "Qelmo", kTitleSize, UiTextAlignment::Center);
    auto& manager = root.AddComponent<LoginSceneManager>();
    // Uses the same {0, 60} offset as the panel, since the prompt is hidden on a click and the
    // panel takes its place.
    UiButton& start = controls.TextButton(root, "login.start",
                                          UIControls::Centered(theme.buttonSize, {0.0f, 60.0f}),
                                          ScreenText::TAP_TO_START);
    start.OnClick().AddListener([&manager] { manager.OnClickStart(); });
    // The references have to be set by the time the manager's Awake runs. It skips empty ones, so
    // the panel would otherwise not be hidden at the start. registerDialog stays empty because
    // registering happens in the same panel.
    manager.clickStartObject = start.GetGameObject();
    manager.actions = settings.actions;
    manager.loginDialog = BuildPanel(controls, root, settings);
}

} // namespace qelmo
