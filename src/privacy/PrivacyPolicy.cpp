/*
 * Turns three stored integers into panel visibility and analytics switches. Awake puts the
 * switches off and connects the toggles and the accept button; Start then picks between the start
 * panel and the move to sign-in. The opt-out toggle and the accept button write their preference
 * first and RefreshToggleTracking reads the store back, so the stored value decides what the
 * switches and the toggle show. The store, the analytics and the device may each be null, which
 * turns their step into nothing. FadeOutPrivacy is a separate component that raises an opacity
 * group frame by frame.
 */
#include "privacy/PrivacyPolicy.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiToggle.hpp"
#include "platform/Device.hpp"
#include "platform/PreferencesStore.hpp"
#include "privacy/LocalAnalytics.hpp"

namespace qelmo {

namespace {

constexpr float kGoodbyeDelay = 1.5f;
// Both delays count from the confirmed opt-out, so the goodbye stands for 3.0 - 1.5 = 1.5 seconds;
// this one must stay the larger.
constexpr float kQuitDelay = 3.0f;
constexpr float kDimmedOpacity = 0.3f;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

int PrivacyPolicy::Read(const char* key) const {
    // A missing key and a missing store both read as 0, so a player who never answered counts as
    // not agreed.
    return preferences != nullptr ? preferences->GetInt(key, 0) : 0;
}

void PrivacyPolicy::Write(const char* key, int value) {
    if (preferences != nullptr) {
        preferences->SetInt(key, value);
        // Saved with each write, so an answer is handed to storage before a scene load or a quit
        // can follow.
        preferences->Save();
    }
}

int PrivacyPolicy::AgreedStartPolicy() const {
    return Read(kAgreedStartPolicyKey);
}
void PrivacyPolicy::SetAgreedStartPolicy(int value) {
    Write(kAgreedStartPolicyKey, value);
}
int PrivacyPolicy::AgreedPolicy() const {
    return Read(kAgreedPolicyKey);
}
void PrivacyPolicy::SetAgreedPolicy(int value) {
    Write(kAgreedPolicyKey, value);
}
int PrivacyPolicy::OptOut() const {
    return Read(kOptOutKey);
}
void PrivacyPolicy::SetOptOut(int value) {
    Write(kOptOutKey, value);
}

void PrivacyPolicy::DisableAnalytics() {
    if (analytics != nullptr) {
        analytics->Set({.startOnLaunch = false,
                        .enabled = false,
                        .performanceReporting = false,
                        .limitUserTracking = true,
                        .deviceStatistics = false});
    }
}

void PrivacyPolicy::EnableAnalytics() {
    if (analytics != nullptr) {
        // Tracking stays limited even here. Callers run RefreshToggleTracking afterwards, which
        // brings that one switch in line with the stored opt-out.
        analytics->Set({.startOnLaunch = true,
                        .enabled = true,
                        .performanceReporting = false,
                        .limitUserTracking = true,
                        .deviceStatistics = true});
    }
}

void PrivacyPolicy::DisableAllReporting() {
    // The local layer cannot fail; an outside service might, and must not stop the consent.
    try {
        DisableAnalytics();
    } catch (...) {
    }
}

void PrivacyPolicy::ResumeReporting() {
    EnableAnalytics();
    RefreshToggleTracking();
}

void PrivacyPolicy::RefreshToggleTracking() {
    const bool optedOut = OptOut() != 0;
    SetTracking(!optedOut);
    if (optOutToggle) {
        // Set without a notification, because the toggle's own listener leads back to this method.
        optOutToggle->SetIsOnWithoutNotify(optedOut);
    }
}

void PrivacyPolicy::SetTracking(bool doTrack) {
    if (analytics != nullptr) {
        // Works on a copy of the current switches, so the other four keep their values.
        AnalyticsSwitches switches = analytics->Switches();
        switches.limitUserTracking = !doTrack;
        analytics->Set(switches);
    }
}

void PrivacyPolicy::Awake() {
    DisableAnalytics();
    // Only parts already assigned when this runs get a listener.
    if (startPolicyToggle) {
        startPolicyToggle->OnValueChanged().AddListener([this](bool) { UpdateStartPolicyUI(); });
    }
    if (optOutToggle) {
        optOutToggle->OnValueChanged().AddListener([this](bool) { OnToggleTrackingOptOut(); });
    }
    if (acceptStartPolicyButton) {
        acceptStartPolicyButton->OnClick().AddListener([this] { OnClickAcceptStartPolicy(); });
    }
}

void PrivacyPolicy::Start() {
    // Hidden first, since ActivateStartPolicy below may show it again.
    SetShown(startPolicy, false);
    const bool inPrivacyScene = GetWorld().ActiveSceneName() == kPrivacyScene;
    if (AgreedStartPolicy() != 0) {
        if (inPrivacyScene) {
            // The call does not leave this method; the lines below still set up the panels.
            GetWorld().LoadScene(kLoginScene);
        }
    } else {
        ActivateStartPolicy();
    }
    SetShown(ui, false);
    SetShown(mainText, true);
    SetShown(policyLinks, false);
    SetShown(optOutDialog2021, false);
    SetShown(fadeOptOut2021, false);
    SetShown(textGoodbye2021, false);
    // Every run begins with tracking limited; the toggle may change that for the run.
    SetOptOut(1);
    SetTracking(false);
    // Must come after SetOptOut(1), because it reads the stored value back: an old 0 still in the
    // store would lift the limit again.
    RefreshToggleTracking();
}

void PrivacyPolicy::ActivateStartPolicy() {
    DisableAllReporting();
    SetShown(startPolicy, true);
    UpdateStartPolicyUI();
}

void PrivacyPolicy::UpdateStartPolicyUI() {
    // Without a toggle there is no way to agree, so the accept button stays disabled and dimmed.
    const bool agreed = startPolicyToggle && startPolicyToggle->IsOn();
    SetShown(startPolicyArrowA, !agreed);
    SetShown(startPolicyArrowB, agreed);
    if (acceptStartPolicyButton) {
        acceptStartPolicyButton->SetInteractable(agreed);
    }
    if (acceptStartPolicyButtonCanvasGroup) {
        acceptStartPolicyButtonCanvasGroup->SetAlpha(agreed ? 1.0f : kDimmedOpacity);
    }
}

void PrivacyPolicy::OnClickAcceptStartPolicy() {
    SetAgreedStartPolicy(1);
    EnableAnalytics();
    RefreshToggleTracking();
    if (GetWorld().ActiveSceneName() == kPrivacyScene) {
        GetWorld().LoadScene(kLoginScene);
    }
    SetShown(startPolicy, false);
}

void PrivacyPolicy::ActivatePolicyGUI() {
    SetShown(fadeOptOut2021, false);
    // Withdrawing is offered only while there is an accepted start consent to withdraw.
    SetShown(buttonOpenOptOutDialog2021, AgreedStartPolicy() == 1);
    GetGameObject().SetActive(true);
    SetShown(ui, true);
    SetShown(mainText, true);
    SetShown(policyLinks, false);
    SetShown(uiBanner, false);
}

void PrivacyPolicy::ClosePolicyGUI() {
    SetShown(ui, false);
    SetShown(uiBanner, true);
}

void PrivacyPolicy::ClosePolicyBannerGUI() {
    SetShown(uiBanner, false);
}

bool PrivacyPolicy::IsUIActive() const {
    return ui && ui->ActiveInHierarchy();
}

bool PrivacyPolicy::IsPolicyActive() const {
    return IsUIActive() || (startPolicy && startPolicy->ActiveInHierarchy());
}

void PrivacyPolicy::OnToggleTrackingOptOut() {
    SetOptOut(optOutToggle && optOutToggle->IsOn() ? 1 : 0);
    RefreshToggleTracking();
}

void PrivacyPolicy::OpenServiceLink(const std::string& id) {
    // The walk does not stop at the first match, so entries sharing an id are each opened.
    for (const PrivacyLink& link : links.services) {
        if (link.id == id && !link.address.empty() && device != nullptr) {
            device->OpenUrl(link.address);
        }
    }
}

void PrivacyPolicy::OnButtonLinks() {
    if (!links.policyPage.empty() && device != nullptr) {
        device->OpenUrl(links.policyPage);
    }
}

void PrivacyPolicy::AgreePolicy() {
    SetAgreedPolicy(1);
    GetWorld().LoadScene(kGameScene);
}

void PrivacyPolicy::AgreePolicyReset() {
    SetAgreedPolicy(0);
}

void PrivacyPolicy::OnButtonOptOut2021() {
    SetShown(optOutDialog2021, true);
}

void PrivacyPolicy::CloseOptOut2021() {
    SetShown(optOutDialog2021, false);
}

void PrivacyPolicy::OptOut2021Final() {
    // Both consents are cleared now and not at the quit, so closing the app during the three
    // seconds still leaves them withdrawn.
    SetAgreedStartPolicy(0);
    SetAgreedPolicy(0);
    SetShown(fadeOptOut2021, true);
    Invoke(kGoodbyeDelay, [this] { ShowTextGoodbye(); });
    Invoke(kQuitDelay, [this] { OnButtonOptOutQuit(); });
}

void PrivacyPolicy::ShowTextGoodbye() {
    SetShown(textGoodbye2021, true);
}

void PrivacyPolicy::OnButtonOptOutQuit() {
    if (device != nullptr) {
        device->Quit();
    }
}

void FadeOutPrivacy::OnEnable() {
    if (canvasGroup) {
        // Starts from clear each time it is enabled, whatever opacity the last fade reached.
        canvasGroup->SetAlpha(0.0f);
    }
}

void FadeOutPrivacy::Update() {
    if (canvasGroup) {
        // The steps add up to elapsed time, so the pace does not depend on the frame rate: frames
        // of 0.02 s need 50 updates, frames of 0.01 s need 100.
        canvasGroup->SetAlpha(canvasGroup->Alpha() + GetWorld().GetTime().DeltaTime());
    }
}

} // namespace qelmo
