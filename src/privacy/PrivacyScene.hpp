// The consent screens as authored: the scene "Privacy" (the app's first scene, holding the
// start consent) and the policy panel that the game reopens later (the template
// "PrivacyGUIGame", made by the settings panel's privacy button).
#pragma once

#include "privacy/PrivacyLinks.hpp"

namespace qelmo {

class Device;
class GameObject;
class LocalAnalytics;
class PreferencesStore;
class PrivacyPolicy;
class World;
struct UITheme;

struct PrivacySceneSettings {
    PreferencesStore* preferences = nullptr;
    LocalAnalytics* analytics = nullptr;
    Device* device = nullptr;
    PrivacyLinks links;
    const UITheme* theme = nullptr; ///< none: UITheme::Default()
};

inline constexpr const char* kPrivacySceneName = "Privacy";
inline constexpr const char* kPrivacyPanelName = "PrivacyGUIGame";

/// Builds the scene "Privacy": the start consent on a canvas of its own.
void BuildPrivacyScene(World& world, const PrivacySceneSettings& settings);

/// Builds the in-game policy panel (a canvas object named "PrivacyGUIGame", above the
/// screens) and returns its consent component; call ActivatePolicyGUI to show it.
PrivacyPolicy& BuildPrivacyPanel(World& world, const PrivacySceneSettings& settings);

/// Shows the in-game policy panel: the running scene's "PrivacyGUIGame" when it has one,
/// else a new one.
void OpenPrivacyPanel(World& world, const PrivacySceneSettings& settings);

} // namespace qelmo
