// The settings panel, over any screen: music and sound effects on/off with their levels,
// the language, the player's save and account, and the privacy panel. The management scene
// and the pause screen open it with `world.Instantiate("SettingsPanel")` (the registered
// template); "settings.close" removes it again.
#pragma once

#include "privacy/PrivacyScene.hpp"

#include <functional>

namespace qelmo {

class AudioManager;
class GameObject;
class LanguageManager;
struct UITheme;

inline constexpr const char* kSettingsPanelName = "SettingsPanel";

struct SettingsPanelSettings {
    LanguageManager* languages = nullptr; ///< the languages to choose from; not owned
    PrivacySceneSettings privacy;         ///< for the privacy button
    const UITheme* theme = nullptr;       ///< none: UITheme::Default()
    AudioManager* audioManager = nullptr; ///< the sound groups it switches; none: shown off
    /// The player's save and account: what the export, import and delete buttons do (see
    /// PlayerSaveActions). Without all three that row is not shown.
    struct SaveButtons {
        std::function<void()> exportSave;
        std::function<void()> importSave;
        std::function<void()> deleteAccount;
    } saves;
};

/// Fills `root` (a new root object) with the panel, on a canvas of its own above the screens.
void BuildSettingsPanel(GameObject& root, const SettingsPanelSettings& settings);

/// Switches to a language from the built-in English texts, so that a key the new language
/// does not list shows English rather than the previous language's text. The choice lasts
/// for the run.
void SwitchLanguage(LanguageManager& languages, const std::string& languageKey);

} // namespace qelmo
