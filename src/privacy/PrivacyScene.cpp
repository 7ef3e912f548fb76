#include "privacy/PrivacyScene.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiImage.hpp"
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

const UITheme& ThemeOf(const PrivacySceneSettings& settings) {
    return settings.theme != nullptr ? *settings.theme : UITheme::Default();
}

PrivacyPolicy& AddPolicy(GameObject& object, const PrivacySceneSettings& settings) {
    auto& policy = object.AddComponent<PrivacyPolicy>();
    policy.preferences = settings.preferences;
    policy.analytics = settings.analytics;
    policy.device = settings.device;
    policy.links = settings.links;
    return policy;
}

UiText& Paragraph(const UIControls& controls, GameObject& parent, std::string name,
                  glm::vec2 position, glm::vec2 size, const char* key) {
    UiText& paragraph =
        controls.TextLabel(parent, std::move(name), UIControls::TopLeft(position, size), key,
                           controls.Theme().bodySize);
    paragraph.SetWrap(true);
    return paragraph;
}

// The start consent: the terms, the agree switch, the accept button and two pointers.
void BuildStartPanel(const UIControls& controls, GameObject& canvas, PrivacyPolicy& policy) {
    const UITheme& theme = controls.Theme();
    const glm::vec2 size{820.0f, 360.0f};
    const float inner = size.x - 2 * theme.padding;
    GameObject& panel =
        controls.Panel(canvas, "privacy.start", UIControls::Centered(size), theme.panel)
            .GetGameObject();
    policy.startPolicy = panel;
    float y = theme.padding;
    controls.TextLabel(panel, "privacy.title",
                       UIControls::TopLeft({theme.padding, y}, {inner, 44.0f}),
                       ScreenText::YOUR_PRIVACY, theme.titleSize);
    y += 44.0f + theme.spacing;
    policy.mainText = Paragraph(controls, panel, "privacy.text", {theme.padding, y},
                                {inner, 120.0f}, ScreenText::PRIVACY_TERMS)
                          .GetGameObject();
    y += 120.0f + theme.spacing;
    const float toggleWidth = inner - 60.0f;
    UiToggle& agree = controls.TextToggle(
        panel, "privacy.agree", UIControls::TopLeft({theme.padding, y}, {toggleWidth, 44.0f}),
        ScreenText::AGREE_TO_TERMS);
    agree.SetIsOnWithoutNotify(false);
    policy.startPolicyToggle = agree;
    policy.startPolicyArrowA =
        controls
            .Icon(panel, "privacy.arrow.agree",
                  UIControls::TopLeft({theme.padding + toggleWidth, y}, {44.0f, 44.0f}),
                  UIIcon::Back, theme.gold, theme.iconSize)
            .GetGameObject();
    y += 44.0f + 2 * theme.spacing;
    const glm::vec2 button = theme.buttonSize;
    const float buttonX = size.x - theme.padding - button.x - 60.0f;
    UiButton& accept = controls.TextButton(
        panel, "privacy.accept", UIControls::TopLeft({buttonX, y}, button), ScreenText::ACCEPT);
    policy.acceptStartPolicyButton = accept;
    policy.acceptStartPolicyButtonCanvasGroup =
        accept.GetGameObject().AddComponent<UiCanvasGroup>();
    policy.startPolicyArrowB =
        controls
            .Icon(
                panel, "privacy.arrow.accept",
                UIControls::TopLeft({buttonX + button.x + theme.spacing, y + 6.0f}, {44.0f, 44.0f}),
                UIIcon::Back, theme.gold, theme.iconSize)
            .GetGameObject();
    if (!policy.links.policyPage.empty()) {
        controls
            .TextButton(panel, "privacy.policy", UIControls::TopLeft({theme.padding, y}, button),
                        ScreenText::PRIVACY_POLICY, UIControls::ButtonStyle::Secondary)
            .OnClick()
            .AddListener([&policy] { policy.OnButtonLinks(); });
    }
}

// The policy panel of the game: opt-out switch, links, final opt-out, close.
void BuildPolicyPanel(const UIControls& controls, GameObject& canvas, PrivacyPolicy& policy) {
    const UITheme& theme = controls.Theme();
    const std::vector<PrivacyLink> shown = policy.links.Shown();
    const glm::vec2 size{820.0f, 470.0f};
    const float inner = size.x - 2 * theme.padding;
    GameObject& panel =
        controls.Panel(canvas, "privacy.panel", RectLayout::Stretch(), theme.overlay)
            .GetGameObject();
    policy.ui = panel;
    GameObject& window =
        controls.Panel(panel, "privacy.window", UIControls::Centered(size), theme.panel)
            .GetGameObject();
    float y = theme.padding;
    controls.TextLabel(window, "privacy.panel.title",
                       UIControls::TopLeft({theme.padding, y}, {inner, 44.0f}), ScreenText::PRIVACY,
                       theme.titleSize);
    y += 44.0f + theme.spacing;
    Paragraph(controls, window, "privacy.panel.text", {theme.padding, y}, {inner, 120.0f},
              ScreenText::PRIVACY_CHOICES);
    y += 120.0f + theme.spacing;
    policy.optOutToggle = controls.TextToggle(
        window, "privacy.optout", UIControls::TopLeft({theme.padding, y}, {inner, 44.0f}),
        ScreenText::LIMIT_TRACKING);
    y += 44.0f + theme.spacing;
    const glm::vec2 button = theme.buttonSize;
    if (!shown.empty() || !policy.links.policyPage.empty()) {
        UiButton& linksButton = controls.TextButton(
            window, "privacy.links", UIControls::TopLeft({theme.padding, y}, button),
            ScreenText::PRIVACY_PAGES, UIControls::ButtonStyle::Secondary);
        GameObject& list = controls
                               .Panel(canvas, "privacy.linklist",
                                      UIControls::Centered({inner, size.y}), theme.panelRaised)
                               .GetGameObject();
        policy.policyLinks = list;
        float rowY = theme.padding;
        const auto addLink = [&](const std::string& name, const std::string& title,
                                 std::function<void()> open) -> UiButton& {
            UiButton& link = controls.Button(
                list, name,
                UIControls::TopLeft({theme.padding, rowY}, {inner - 2 * theme.padding, 48.0f}),
                title, UIControls::ButtonStyle::Secondary);
            link.OnClick().AddListener(std::move(open));
            rowY += 48.0f + theme.spacing;
            return link;
        };
        if (!policy.links.policyPage.empty()) {
            // The services' own pages keep their titles; the game's policy is ours to name.
            UiButton& ours =
                addLink("privacy.link.policy", "", [&policy] { policy.OnButtonLinks(); });
            UIControls::KeepTranslated(*ours.GetGameObject().GetComponentInChildren<UiText>(true),
                                       ScreenText::PRIVACY_POLICY_TITLE);
        }
        for (const PrivacyLink& link : shown) {
            addLink("privacy.link." + link.id, link.title,
                    [&policy, id = link.id] { policy.OpenServiceLink(id); });
        }
        controls
            .TextButton(list, "privacy.links.close",
                        UIControls::TopLeft({theme.padding, rowY}, theme.smallButtonSize),
                        ScreenText::CLOSE)
            .OnClick()
            .AddListener([&list] { list.SetActive(false); });
        linksButton.OnClick().AddListener([&list] { list.SetActive(true); });
    }
    y += button.y + theme.spacing;
    UiButton& withdraw = controls.TextButton(
        window, "privacy.withdraw", UIControls::TopLeft({theme.padding, y}, button),
        ScreenText::WITHDRAW_CONSENT, UIControls::ButtonStyle::Danger);
    withdraw.OnClick().AddListener([&policy] { policy.OnButtonOptOut2021(); });
    policy.buttonOpenOptOutDialog2021 = withdraw.GetGameObject();
    controls
        .TextButton(window, "privacy.close",
                    UIControls::TopLeft({size.x - theme.padding - button.x, y}, button),
                    ScreenText::CLOSE)
        .OnClick()
        .AddListener([&policy] { policy.ClosePolicyGUI(); });

    // The final opt-out: a question, then the fade and the goodbye before the app quits.
    GameObject& dialog =
        controls.Panel(canvas, "privacy.optoutdialog", RectLayout::Stretch(), theme.overlay)
            .GetGameObject();
    policy.optOutDialog2021 = dialog;
    GameObject& question = controls
                               .Panel(dialog, "privacy.optoutdialog.window",
                                      UIControls::Centered(theme.dialogSize), theme.panel)
                               .GetGameObject();
    Paragraph(controls, question, "privacy.optoutdialog.text", {theme.padding, theme.padding},
              {theme.dialogSize.x - 2 * theme.padding, 160.0f},
              ScreenText::WITHDRAW_CONSENT_QUESTION);
    const float buttonsY = theme.dialogSize.y - theme.padding - button.y;
    controls
        .TextButton(question, "privacy.withdraw.confirm",
                    UIControls::TopLeft({theme.padding, buttonsY}, button), ScreenText::WITHDRAW,
                    UIControls::ButtonStyle::Danger)
        .OnClick()
        .AddListener([&policy] { policy.OptOut2021Final(); });
    controls
        .TextButton(
            question, "privacy.withdraw.cancel",
            UIControls::TopLeft({theme.dialogSize.x - theme.padding - button.x, buttonsY}, button),
            ScreenText::CANCEL, UIControls::ButtonStyle::Secondary)
        .OnClick()
        .AddListener([&policy] { policy.CloseOptOut2021(); });

    GameObject& fade =
        controls.Panel(canvas, "privacy.fade", RectLayout::Stretch(), UiColor{0, 0, 0, 1})
            .GetGameObject();
    fade.AddComponent<FadeOutPrivacy>().canvasGroup = fade.AddComponent<UiCanvasGroup>();
    policy.fadeOptOut2021 = fade;
    UiText& goodbye =
        controls.TextLabel(canvas, "privacy.goodbye", UIControls::Centered({600.0f, 80.0f}),
                           ScreenText::GOODBYE, theme.titleSize, UiTextAlignment::Center);
    policy.textGoodbye2021 = goodbye.GetGameObject();
}

} // namespace

void BuildPrivacyScene(World& world, const PrivacySceneSettings& settings) {
    const UIControls controls(ThemeOf(settings));
    UiCanvas& canvas = UiCanvas::Create(world, "PrivacyCanvas");
    GameObject& root = canvas.GetGameObject();
    controls.Panel(root, "privacy.background", RectLayout::Stretch(), controls.Theme().background);
    PrivacyPolicy& policy = AddPolicy(root, settings);
    BuildStartPanel(controls, root, policy);
    BuildPolicyPanel(controls, root, policy);
}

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
    if (auto* policy = found != nullptr ? found->GetComponent<PrivacyPolicy>() : nullptr) {
        policy->ActivatePolicyGUI();
        return;
    }
    // A new panel hides itself when it starts (next frame); it opens right after that.
    PrivacyPolicy& policy = BuildPrivacyPanel(world, settings);
    policy.Invoke(0.0f, [&policy] { policy.ActivatePolicyGUI(); });
}

} // namespace qelmo
