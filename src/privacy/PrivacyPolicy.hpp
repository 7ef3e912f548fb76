// The privacy consent: the start panel that must be accepted before the first sign-in, and
// the policy panel reopened from inside the game (links to the privacy pages, a tracking
// opt-out, and a final opt-out that withdraws consent and quits). Until the start terms are
// accepted the analytics stay off; accepting switches them on with tracking limited and
// moves on to the sign-in scene. The consent lives in three integer preferences.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "privacy/PrivacyLinks.hpp"

namespace qelmo {

class Device;
class GameObject;
class LocalAnalytics;
class PreferencesStore;
class UiButton;
class UiCanvasGroup;
class UiToggle;

class PrivacyPolicy : public Component {
public:
    static constexpr const char* kAgreedStartPolicyKey = "AGREED_START_POLICY";
    static constexpr const char* kAgreedPolicyKey = "AGREED_POLICY";
    static constexpr const char* kOptOutKey = "OPT_OUT_TOGGLE";
    static constexpr const char* kPrivacyScene = "Privacy";
    static constexpr const char* kLoginScene = "LoginSceneSQLite";
    static constexpr const char* kGameScene = "Game";

    // Authored parts; each may be missing.
    Ref<GameObject> mainText;
    Ref<GameObject> policyLinks;
    Ref<GameObject> ui;
    Ref<GameObject> uiBanner;
    Ref<GameObject> startPolicy;
    Ref<GameObject> startPolicyArrowA;
    Ref<GameObject> startPolicyArrowB;
    Ref<GameObject> optOutDialog2021;
    Ref<GameObject> buttonOpenOptOutDialog2021;
    Ref<GameObject> fadeOptOut2021;
    Ref<GameObject> textGoodbye2021;
    Ref<UiToggle> startPolicyToggle;
    Ref<UiButton> acceptStartPolicyButton;
    Ref<UiCanvasGroup> acceptStartPolicyButtonCanvasGroup;
    Ref<UiToggle> optOutToggle;

    // What the consent works with; none is owned, each must outlive the component.
    PreferencesStore* preferences = nullptr;
    LocalAnalytics* analytics = nullptr;
    Device* device = nullptr;
    PrivacyLinks links;

    int AgreedStartPolicy() const;
    void SetAgreedStartPolicy(int value);
    int AgreedPolicy() const;
    void SetAgreedPolicy(int value);
    int OptOut() const;
    void SetOptOut(int value);

    // The analytics switches.
    void DisableAnalytics();
    void EnableAnalytics();
    void DisableAllReporting();
    void ResumeReporting();
    void RefreshToggleTracking();
    void SetTracking(bool doTrack);

    // The start consent.
    void ActivateStartPolicy();
    void UpdateStartPolicyUI();
    void OnClickAcceptStartPolicy();

    // The policy panel inside the game.
    void ActivatePolicyGUI();
    void ClosePolicyGUI();
    void ClosePolicyBannerGUI();
    bool IsUIActive() const;
    bool IsPolicyActive() const;
    void OnToggleTrackingOptOut();
    /// Opens the page of the link with that id in the browser (nothing for an unknown id).
    void OpenServiceLink(const std::string& id);
    /// Opens the game's own privacy page.
    void OnButtonLinks();
    void AgreePolicy();
    void AgreePolicyReset();

    // The final opt-out.
    void OnButtonOptOut2021();
    void CloseOptOut2021();
    void OptOut2021Final();
    void ShowTextGoodbye();
    void OnButtonOptOutQuit();

protected:
    void Awake() override;
    void Start() override;

private:
    int Read(const char* key) const;
    void Write(const char* key, int value);
};

/// Covers the screen with a fade: when enabled its opacity group starts at 0 and grows by
/// the frame time, so the screen is covered after one second.
class FadeOutPrivacy : public Component {
public:
    Ref<UiCanvasGroup> canvasGroup;

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace qelmo
