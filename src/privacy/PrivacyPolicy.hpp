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

    /// The consent object enabled or started last, or none.
    static PrivacyPolicy* Instance() { return instance_; }

    // Authored parts; each may be missing.
    Ref<GameObject> _mainText;
    Ref<GameObject> _policyLinks;
    Ref<GameObject> _UI;
    Ref<GameObject> _UIBanner;
    Ref<GameObject> _startPolicy;
    Ref<GameObject> _startPolicyArrowA;
    Ref<GameObject> _startPolicyArrowB;
    Ref<GameObject> _optOutDialog2021;
    Ref<GameObject> _buttonOpenOptOutDialog2021;
    Ref<GameObject> _fadeOptOut2021;
    Ref<GameObject> _textGoodbye2021;
    Ref<UiToggle> _startPolicyToggle;
    Ref<UiButton> _acceptStartPolicyButton;
    Ref<UiCanvasGroup> _acceptStartPolicyButtonCanvasGroup;
    Ref<UiToggle> _optOutToggle;

    // What the consent works with; none is owned, each must outlive the component.
    PreferencesStore* preferences = nullptr;
    LocalAnalytics* analytics = nullptr;
    Device* device = nullptr;
    PrivacyLinks links;

    ~PrivacyPolicy() override;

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
    void OnEnable() override;
    void Start() override;

private:
    int Read(const char* key) const;
    void Write(const char* key, int value);

    static inline PrivacyPolicy* instance_ = nullptr;
};

/// Covers the screen with a fade: when enabled its opacity group starts at 0 and grows by
/// the frame time, so the screen is covered after one second.
class FadeOutPrivacy : public Component {
public:
    Ref<UiCanvasGroup> _canvasGroup;

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace qelmo
