/*
 * Assembles the consent screens in code and hands their parts to a PrivacyPolicy, which shows,
 * hides and switches them from then on. A canvas is created, the policy is added to its object
 * with the services and links, and only then are the panels built, since the builders read the
 * links to decide which buttons exist. Most buttons get listeners here that call the policy; the
 * two toggles and the accept button are only stored in it, and its Awake connects them. The panels
 * are built visible and left for the policy's Start to hide. OpenPrivacyPanel looks for an
 * existing panel by name before it builds one.
 */
#include "privacy/PrivacyScene.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"
#include "privacy/PrivacyPolicy.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIIcon.hpp"

namespace qelmo {

namespace {

// Above the screens and their dialogs: the policy panel is opened from them.
constexpr int kPanelSortOrder = 200;

// Gives a reference and not a copy, so a theme passed in the settings has to exist while the
// controls are built from it.
const UITheme& ThemeOf(const PrivacySceneSettings& settings) {
    return settings.theme != nullptr ? *settings.theme : UITheme::Default();
}

// The service pointers are handed on without ownership, while the links are copied. This has to
// run before a panel builder, which reads policy.links.
PrivacyPolicy& AddPolicy(GameObject& object, const PrivacySceneSettings& settings) {
    auto& policy = object.AddComponent<PrivacyPolicy>();
    policy.preferences = settings.preferences;
    policy.analytics = settings.analytics;
    policy.device = settings.device;
    policy.links = settings.links;
    return policy;
}

UiText& Paragraph(const UIControls& controls, GameObject& parent, std::string name,
                  const char* key) {
    UiText& paragraph = controls.TextLabel(parent, std::move(name), RectLayout::Stretch(), key,
                                           controls.Theme().bodySize);
    // Wrapped and aligned to the top, so a longer translation keeps its first line in place and
    // grows downwards.
    paragraph.SetWrap(true);
    paragraph.SetVerticalAlignment(UiVerticalAlignment::Top);
    return paragraph;
}

// A switch's row is one line tall, and taller on a phone held upright, where its label wraps.
void TallerUpright(GameObject& row, float height) {
    // The second layout is the upright one: a height of 44 becomes 1.5 x 44 = 66.
    row.AddComponent<UiPortraitLayout>(UIControls::Across(height),
                                       UIControls::Across(1.5f * height));
}

// The start consent: the terms, the agree switch, the accept button and two pointers.
void BuildStartPanel(const UIControls& controls, GameObject& canvas, PrivacyPolicy& policy) {
    const UITheme& theme = controls.Theme();
    const glm::vec2 size{820.0f, 360.0f};
    GameObject& panel = controls.Window(canvas, "privacy.start", size, size.y + 100.0f, theme.panel)
                            .GetGameObject();
    // Kept so that the policy's Start can hide the panel and ActivateStartPolicy can show it.
    policy.startPolicy = panel;
    controls.TextLabel(panel, "privacy.title", UIControls::Across(44.0f), ScreenText::YOUR_PRIVACY,
                       theme.titleSize);
    // Only the start panel fills mainText. In the in-game panel it stays empty, which the policy's
    // show and hide calls accept.
    policy.mainText =
        Paragraph(controls, panel, "privacy.text", ScreenText::PRIVACY_TERMS).GetGameObject();
    UiBoxLayout& agreeRow = controls.Row(panel, "privacy.agree.row", UIControls::Across(44.0f));
    TallerUpright(agreeRow.GetGameObject(), 44.0f);
    agreeRow.SetCrossAlign(UiBoxLayout::Align::Stretch);
    UiToggle& agree = controls.TextToggle(agreeRow.GetGameObject(), "privacy.agree",
                                          UIControls::Across(44.0f), ScreenText::AGREE_TO_TERMS);
    // The switch begins off, so the terms have to be agreed to by hand. No listener is told;
    // ActivateStartPolicy brings the pointers and the accept button into line when it shows the
    // panel.
    agree.SetIsOnWithoutNotify(false);
    policy.startPolicyToggle = agree;
    // This pointer stands by the switch while it is off; once it is on, UpdateStartPolicyUI hides
    // this one and shows the pointer beside the accept button.
    policy.startPolicyArrowA =
        controls
            .Icon(agreeRow.GetGameObject(), "privacy.arrow.agree",
                  UIControls::Sized({44.0f, 44.0f}), UIIcon::Back, theme.gold, theme.iconSize)
            .GetGameObject();
    // The buttons sit at the right; on a narrow screen the policy button goes below.
    UiBoxLayout& buttons =
        controls.Row(panel, "privacy.buttons", UIControls::Across(theme.buttonSize.y));
    buttons.SetMainAlign(UiBoxLayout::Align::End);
    buttons.SetCrossAlign(UiBoxLayout::Align::Center);
    buttons.SetWrap(true);
    buttons.SetFitContent(true);
    GameObject& row = buttons.GetGameObject();
    const glm::vec2 button = theme.buttonSize;
    UiButton& accept =
        controls.TextButton(row, "privacy.accept", UIControls::Sized(button), ScreenText::ACCEPT);
    policy.acceptStartPolicyButton = accept;
    // The opacity group sits on the button's own object, so dimming it to 0.3 leaves the other
    // buttons of the row alone.
    policy.acceptStartPolicyButtonCanvasGroup =
        accept.GetGameObject().AddComponent<UiCanvasGroup>();
    policy.startPolicyArrowB =
        controls
            .Icon(row, "privacy.arrow.accept", UIControls::Sized({44.0f, 44.0f}), UIIcon::Back,
                  theme.gold, theme.iconSize)
            .GetGameObject();
    // OnButtonLinks ignores an empty address, so without one the button would do nothing and is
    // left out.
    if (!policy.links.policyPage.empty()) {
        controls
            .TextButton(row, "privacy.policy", UIControls::Sized(button),
                        ScreenText::PRIVACY_POLICY, UIControls::ButtonStyle::Secondary)
            .OnClick()
            .AddListener([&policy] { policy.OnButtonLinks(); });
    }
}

// The policy panel of the game: opt-out switch, links, final opt-out, close.
void BuildPolicyPanel(const UIControls& controls, GameObject& canvas, PrivacyPolicy& policy) {
    const UITheme& theme = controls.Theme();
    // Read once, while building: a link added to the policy later gets no button.
    const std::vector<PrivacyLink> shown = policy.links.Shown();
    const glm::vec2 size{820.0f, 470.0f};
    GameObject& panel =
        controls.Panel(canvas, "privacy.panel", RectLayout::Stretch(), theme.overlay)
            .GetGameObject();
    // The overlay is the part that is shown and hidden; the window is its child and goes with it.
    policy.ui = panel;
    GameObject& window =
        controls.Window(panel, "privacy.window", size, size.y + 100.0f, theme.panel)
            .GetGameObject();
    controls.TextLabel(window, "privacy.panel.title", UIControls::Across(44.0f),
                       ScreenText::PRIVACY, theme.titleSize);
    Paragraph(controls, window, "privacy.panel.text", ScreenText::PRIVACY_CHOICES);
    GameObject& optOut = controls
                             .TextToggle(window, "privacy.optout", UIControls::Across(44.0f),
                                         ScreenText::LIMIT_TRACKING)
                             .GetGameObject();
    TallerUpright(optOut, 44.0f);
    policy.optOutToggle = optOut.GetComponent<UiToggle>();
    const glm::vec2 button = theme.buttonSize;
    // One address of either kind is enough for the button and its list. With none, policyLinks
    // stays empty and the policy skips it.
    if (!shown.empty() || !policy.links.policyPage.empty()) {
        GameObject& linksRow =
            controls.Row(window, "privacy.links.row", UIControls::Across(button.y)).GetGameObject();
        UiButton& linksButton =
            controls.TextButton(linksRow, "privacy.links", UIControls::Sized(button),
                                ScreenText::PRIVACY_PAGES, UIControls::ButtonStyle::Secondary);
        // Leaves the padding free on both sides: a padding of 20 would give 820 - 40 = 780.
        const float inner = size.x - 2 * theme.padding;
        UiBoxLayout& list = controls.Window(canvas, "privacy.linklist", {inner, size.y},
                                            1.6f * size.y, theme.panelRaised);
        GameObject& listObject = list.GetGameObject();
        policy.policyLinks = listObject;
        // Capturing by reference is enough for the helper, which is used only while this function
        // runs. The open action outlives it, so it is moved into the button.
        const auto addLink = [&](const std::string& name, const std::string& title,
                                 std::function<void()> open) -> UiButton& {
            UiButton& link = controls.Button(listObject, name, UIControls::Across(48.0f), title,
                                             UIControls::ButtonStyle::Secondary);
            link.OnClick().AddListener(std::move(open));
            return link;
        };
        if (!policy.links.policyPage.empty()) {
            // The services' own pages keep their titles; the game's policy is ours to name.
            UiButton& ours =
                addLink("privacy.link.policy", "", [&policy] { policy.OnButtonLinks(); });
            // Relies on Button having made a text child even for an empty title; the text key then
            // supplies the words.
            UIControls::KeepTranslated(*ours.GetGameObject().GetComponentInChildren<UiText>(true),
                                       ScreenText::PRIVACY_POLICY_TITLE);
        }
        for (const PrivacyLink& link : shown) {
            // The id is copied into the listener, because link refers to an element of a local
            // list that is gone when the button is clicked.
            addLink("privacy.link." + link.id, link.title,
                    [&policy, id = link.id] { policy.OpenServiceLink(id); });
        }
        GameObject& closeRow = controls
                                   .Row(listObject, "privacy.links.close.row",
                                        UIControls::Across(theme.smallButtonSize.y))
                                   .GetGameObject();
        controls
            .TextButton(closeRow, "privacy.links.close", UIControls::Sized(theme.smallButtonSize),
                        ScreenText::CLOSE)
            .OnClick()
            .AddListener([&listObject] { listObject.SetActive(false); });
        // listObject is itself a reference, so the capture names the object in the world and not a
        // local variable, and it still holds after this function returns.
        linksButton.OnClick().AddListener([&listObject] { listObject.SetActive(true); });
    }
    GameObject& buttons = controls.ButtonRow(window, "privacy.buttons").GetGameObject();
    UiButton& withdraw =
        controls.TextButton(buttons, "privacy.withdraw", UIControls::Sized(button),
                            ScreenText::WITHDRAW_CONSENT, UIControls::ButtonStyle::Danger);
    // The listeners keep the policy by reference. It is a component of the canvas object these
    // buttons hang under, and it must live as long as they do.
    withdraw.OnClick().AddListener([&policy] { policy.OnButtonOptOut2021(); });
    // Kept so that ActivatePolicyGUI can hide the button while the start terms are not accepted.
    policy.buttonOpenOptOutDialog2021 = withdraw.GetGameObject();
    controls.TextButton(buttons, "privacy.close", UIControls::Sized(button), ScreenText::CLOSE)
        .OnClick()
        .AddListener([&policy] { policy.ClosePolicyGUI(); });

    // The final opt-out: a question, then the fade and the goodbye before the app quits.
    GameObject& dialog =
        controls.Panel(canvas, "privacy.optoutdialog", RectLayout::Stretch(), theme.overlay)
            .GetGameObject();
    // The dialog hangs on the canvas beside the panel, so each has its own visibility.
    policy.optOutDialog2021 = dialog;
    GameObject& question = controls
                               .Window(dialog, "privacy.optoutdialog.window", theme.dialogSize,
                                       1.5f * theme.dialogSize.y, theme.panel)
                               .GetGameObject();
    Paragraph(controls, question, "privacy.optoutdialog.text",
              ScreenText::WITHDRAW_CONSENT_QUESTION);
    GameObject& answers = controls.ButtonRow(question, "privacy.withdraw.buttons").GetGameObject();
    // Confirming clears the consents and starts the goodbye and quit timers; cancelling only hides
    // the question.
    controls
        .TextButton(answers, "privacy.withdraw.confirm", UIControls::Sized(button),
                    ScreenText::WITHDRAW, UIControls::ButtonStyle::Danger)
        .OnClick()
        .AddListener([&policy] { policy.OptOut2021Final(); });
    controls
        .TextButton(answers, "privacy.withdraw.cancel", UIControls::Sized(button),
                    ScreenText::CANCEL, UIControls::ButtonStyle::Secondary)
        .OnClick()
        .AddListener([&policy] { policy.CloseOptOut2021(); });

    // The colour is fully opaque because the fading comes from the opacity group: 0 shows the
    // screen, 0.5 darkens it by half and 1 leaves it black.
    GameObject& fade =
        controls.Panel(canvas, "privacy.fade", RectLayout::Stretch(), UiColor{0, 0, 0, 1})
            .GetGameObject();
    // The right side of an assignment is evaluated first, so the opacity group is added before the
    // component that fades it.
    fade.AddComponent<FadeOutPrivacy>().canvasGroup = fade.AddComponent<UiCanvasGroup>();
    policy.fadeOptOut2021 = fade;
    // Not a child of the fade, since it appears on its own timer: the fade takes about one second,
    // and this text follows 1.5 seconds after the confirmation.
    UiText& goodbye =
        controls.TextLabel(canvas, "privacy.goodbye", UIControls::Centered({440.0f, 80.0f}),
                           ScreenText::GOODBYE, theme.titleSize, UiTextAlignment::Center);
    policy.textGoodbye2021 = goodbye.GetGameObject();
}

} // namespace

// One policy serves both panels. Building the policy panel here as well gives it the opt-out
// switch, which its Start sets to limited; the panel itself stays hidden until ActivatePolicyGUI.
void BuildPrivacyScene(World& world, const PrivacySceneSettings& settings) {
    const UIControls controls(ThemeOf(settings));
    UiCanvas& canvas = UiCanvas::Create(world, "PrivacyCanvas");
    GameObject& root = canvas.GetGameObject();
    controls.Panel(root, "privacy.background", RectLayout::Stretch(), controls.Theme().background);
    PrivacyPolicy& policy = AddPolicy(root, settings);
    BuildStartPanel(controls, root, policy);
    BuildPolicyPanel(controls, root, policy);
}

// No start panel is built, so startPolicy and its controls stay empty and the policy's Start has
// none to show, even when the terms are not accepted. The returned component belongs to the canvas
// object, not to the caller.
PrivacyPolicy& BuildPrivacyPanel(World& world, const PrivacySceneSettings& settings) {
    const UIControls controls(ThemeOf(settings));
    UiCanvas& canvas = UiCanvas::Create(world, kPrivacyPanelName, kPanelSortOrder);
    GameObject& root = canvas.GetGameObject();
    PrivacyPolicy& policy = AddPolicy(root, settings);
    BuildPolicyPanel(controls, root, policy);
    return policy;
}

void OpenPrivacyPanel(World& world, const PrivacySceneSettings& settings) {
    GameObject* found = world.Find(kPrivacyPanelName);
    // An object of that name without a PrivacyPolicy counts as not found, and a new panel is
    // built. A panel that is found keeps the settings it was built with; the ones passed now are
    // not applied to it.
    if (auto* policy = found != nullptr ? found->GetComponent<PrivacyPolicy>() : nullptr) {
        policy->ActivatePolicyGUI();
        return;
    }
    // A new panel hides itself when it starts (next frame); it opens right after that.
    PrivacyPolicy& policy = BuildPrivacyPanel(world, settings);
    policy.Invoke(0.0f, [&policy] { policy.ActivatePolicyGUI(); });
}

} // namespace qelmo
