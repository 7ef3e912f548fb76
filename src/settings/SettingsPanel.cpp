/*
 * Builds the whole panel under `root` in one pass, from the title down through the sound rows, the
 * languages and the optional save row to the closing buttons. The listeners keep references to
 * components of that same object tree, so they are meant to live and go with it. Levels are not
 * kept in the panel: each row reads them from the audio manager and writes them back there.
 * Language choices go through SwitchLanguage, and both closing the panel and starting a save
 * action destroy `root`.
 */
#include "settings/SettingsPanel.hpp"

#include "audio/AudioManager.hpp"
#include "audio/AudioToggle.hpp"
#include "audio/GameSounds.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"
#include "engine/ui/UiToggleGroup.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"

#include <cmath>

namespace qelmo {

namespace {

// Above the screens and the shared dialogs, below the privacy panel it opens.
constexpr int kSortOrder = 150;
// One press moves a level by ten percentage points. GroupRow rounds its result to tenths as well,
// so a finer step needs a finer rounding there.
constexpr float kLevelStep = 0.1f;
constexpr float kRowHeight = 48.0f;
constexpr float kLevelWidth = 90.0f;
// Wide enough for the save and account row: three buttons of this width to a line.
constexpr float kWindowWidth = 900.0f;
// Three of these take 834 of the window's 900, which leaves 66 for the gaps and the padding.
constexpr float kSaveButtonWidth = 278.0f;

// For a language without a name here the key itself is shown. That pointer reaches into `key`, so
// the string passed in must outlive the use of the result.
const char* LanguageName(const std::string& key) {
    if (key == "ENG") {
        return "English";
    }
    if (key == "FRA") {
        return "Français";
    }
    return key.c_str();
}

// A level of 0.7 becomes "70%". Rounding, where a plain cast would truncate, keeps a product just
// below a whole number from showing one percent too little.
std::string LevelText(float level) {
    return std::to_string(static_cast<int>(std::lround(level * 100.0f))) + "%";
}

// A group's row: the on/off switch, then its level with buttons to lower and raise it; on a
// phone held upright the level goes under the switch, at the right.
void GroupRow(const UIControls& controls, GameObject& window, const std::string& name,
              const char* labelKey, AudioComponentSettingType type, AudioManager* audioManager) {
    const UITheme& theme = controls.Theme();
    UiBoxLayout& row = controls.Row(window, name + ".row", UIControls::Across(kRowHeight));
    row.SetPortraitAxis(UiBoxLayout::Axis::Column);
    row.SetCrossAlign(UiBoxLayout::Align::End);
    // The upright height is two lines of 48 plus the gap between them, matching the switch above
    // and the level below.
    row.GetGameObject().AddComponent<UiPortraitLayout>(
        UIControls::Across(kRowHeight), UIControls::Across(2 * kRowHeight + theme.spacing));
    UiToggle& toggle =
        controls.TextToggle(row.GetGameObject(), name, UIControls::Across(kRowHeight), labelKey);
    auto& binding = toggle.GetGameObject().AddComponent<AudioToggle>();
    binding.type = type;
    binding.audioManager = audioManager;
    const glm::vec2 square{kRowHeight, kRowHeight};
    // Holds two square buttons, the level text and the two gaps between them: 2 * 48 + 90 = 186,
    // plus twice the spacing.
    GameObject& levels =
        controls
            .Row(row.GetGameObject(), name + ".levels",
                 UIControls::Sized({2 * kRowHeight + kLevelWidth + 2 * theme.spacing, kRowHeight}))
            .GetGameObject();
    UiButton& down = controls.Button(levels, name + ".down", UIControls::Sized(square), "-",
                                     UIControls::ButtonStyle::Secondary);
    UiText& level =
        controls.Label(levels, name + ".level", UIControls::Sized({kLevelWidth, kRowHeight}), "",
                       theme.bodySize, UiTextAlignment::Center);
    level.SetVerticalAlignment(UiVerticalAlignment::Middle);
    UiButton& up = controls.Button(levels, name + ".up", UIControls::Sized(square), "+",
                                   UIControls::ButtonStyle::Secondary);
    // The setting is looked up again at each use instead of being kept, because the manager may be
    // missing. Null stands for either no manager or no setting with that id.
    const auto setting = [&binding]() -> const AudioSetting* {
        const AudioManager* manager = binding.audioManager.Get();
        return manager != nullptr ? manager->Find(binding.SettingId()) : nullptr;
    };
    // The stored level, also while the group is off, so the player sees what comes back.
    const auto show = [&level, setting] {
        const AudioSetting* shown = setting();
        level.SetText(shown != nullptr ? LevelText(shown->StoredLevel()) : "-");
    };
    // Without a manager or a setting a press does nothing, and the text stays at "-".
    const auto change = [&binding, show, setting](float delta) {
        AudioManager* manager = binding.audioManager.Get();
        const AudioSetting* changed = setting();
        if (manager == nullptr || changed == nullptr) {
            return;
        }
        // Rounding to tenths stops float errors from adding up over many presses and brings odd
        // levels onto the grid: 0.23 raised gives 0.33, then 3.3, 3 and finally 0.3. No limit is
        // applied on this side, so lowering from 0 passes -0.1; show() reads the stored level back
        // instead of displaying the sum.
        manager->SetVolumeLevel(changed->id,
                                std::round((changed->StoredLevel() + delta) * 10.0f) / 10.0f);
        // Both rows click through the sound effects setting, so a change of the music level is
        // confirmed by a sound effect too.
        manager->PlaySound(GameSounds::Click, manager->sfxVolumeSetting.id);
        show();
    };
    // The listeners hold copies of `change` and the lambdas inside it, since these locals end with
    // the function. What they refer to, the binding and the level text, are components of the
    // panel.
    down.OnClick().AddListener([change] { change(-kLevelStep); });
    up.OnClick().AddListener([change] { change(kLevelStep); });
    show();
}

// Export, import and delete each close the panel first: they talk through the shared
// dialogs, which lie under it.
void SaveButtons(const UIControls& controls, GameObject& window, GameObject& root,
                 const SettingsPanelSettings::SaveButtons& saves) {
    GameObject& row = controls.ButtonRow(window, "settings.save").GetGameObject();
    const glm::vec2 button{kSaveButtonWidth, controls.Theme().buttonSize.y};
    // Captures the locals by reference, which is fine because it is called only while this
    // function runs. The listener inside outlives the call, so it takes its own copy of `action`.
    const auto add = [&](const char* name, const char* textKey, UIControls::ButtonStyle style,
                         const std::function<void()>& action) {
        controls.TextButton(row, name, UIControls::Sized(button), textKey, style)
            .OnClick()
            .AddListener([&root, action] {
                root.Destroy();
                action();
            });
    };
    add("settings.export", ScreenText::EXPORT_SAVE, UIControls::ButtonStyle::Secondary,
        saves.exportSave);
    add("settings.import", ScreenText::IMPORT_SAVE, UIControls::ButtonStyle::Secondary,
        saves.importSave);
    add("settings.delete", ScreenText::DELETE_ACCOUNT, UIControls::ButtonStyle::Danger,
        saves.deleteAccount);
}

} // namespace

// An unknown key returns early and leaves the current language as it is.
void SwitchLanguage(LanguageManager& languages, const std::string& languageKey) {
    if (!languages.languageMap.contains(languageKey)) {
        return;
    }
    // Start takes no argument, so the key has to be in place before the call.
    languages.defaultLanguageKey = languageKey;
    languages.Start();
}

void BuildSettingsPanel(GameObject& root, const SettingsPanelSettings& settings) {
    const UIControls controls(settings.theme != nullptr ? *settings.theme : UITheme::Default());
    const UITheme& theme = controls.Theme();
    root.AddComponent<UiCanvas>(kSortOrder);
    GameObject& overlay =
        controls.Panel(root, "settings.overlay", RectLayout::Stretch(), theme.overlay)
            .GetGameObject();
    // The save and account row, when there is one, takes a line of buttons; held upright, a
    // line takes one of them.
    const auto& saves = settings.saves;
    const bool saveRowShown = saves.exportSave && saves.importSave && saves.deleteAccount;
    const float saveRow = saveRowShown ? theme.buttonSize.y + theme.spacing : 0.0f;
    // With a theme spacing of 10 and buttons 60 high, the save row adds 70 and the window is 446
    // high. Held upright it needs 58 more for each of the two sound rows and 70 more for each of
    // the two extra lines of save buttons: 446 + 116 + 140 = 702. A new row in the window needs
    // its height added here.
    const glm::vec2 size{kWindowWidth, 376.0f + saveRow};
    GameObject& window =
        controls
            .Window(overlay, "settings.window", size,
                    size.y + 2 * (kRowHeight + theme.spacing) + 2 * saveRow, theme.panel)
            .GetGameObject();
    controls.TextLabel(window, "settings.title", UIControls::Across(44.0f), ScreenText::SETTINGS,
                       theme.titleSize);
    GroupRow(controls, window, "settings.music", ScreenText::MUSIC, AudioComponentSettingType::BGM,
             settings.audioManager);
    GroupRow(controls, window, "settings.sound", ScreenText::SOUND_EFFECTS,
             AudioComponentSettingType::SFX, settings.audioManager);

    controls.TextLabel(window, "settings.language", UIControls::Across(32.0f), ScreenText::LANGUAGE,
                       theme.headingSize);
    UiBoxLayout& choices =
        controls.Row(window, "settings.languages", UIControls::Across(kRowHeight));
    // Five choices of 200 already exceed the 900 of the window, so the row wraps and takes its
    // size from its content.
    choices.SetWrap(true);
    choices.SetFitContent(true);
    if (LanguageManager* languages = settings.languages) {
        auto& group = window.AddComponent<UiToggleGroup>();
        for (const auto& entry : languages->languageMap) {
            const std::string& key = entry.first;
            UiToggle& choice =
                controls.Toggle(choices.GetGameObject(), "settings.language." + key,
                                UIControls::Sized({200.0f, kRowHeight}), LanguageName(key));
            // Marked without a notification, and before the group and the listener are attached,
            // so that building the panel does not itself switch the language.
            choice.SetIsOnWithoutNotify(key == LanguageManager::CurrentLanguageKey());
            choice.SetGroup(&group);
            // A change of choice also turns the previous toggle off; without the test on `on`,
            // that one would switch back to its own language. The key is copied, but `languages`
            // is a plain pointer and must outlive the panel.
            choice.OnValueChanged().AddListener([languages, key](bool on) {
                if (on) {
                    SwitchLanguage(*languages, key);
                }
            });
        }
    }
    if (saveRowShown) {
        SaveButtons(controls, window, root, saves);
    }
    GameObject& buttons = controls.ButtonRow(window, "settings.buttons").GetGameObject();
    const glm::vec2 button = theme.buttonSize;
    // Opens the privacy panel in the same world and leaves this one standing beneath it. The
    // privacy settings are copied into the listener, so `settings` may end after the build.
    controls
        .TextButton(buttons, "settings.privacy", UIControls::Sized(button), ScreenText::PRIVACY,
                    UIControls::ButtonStyle::Secondary)
        .OnClick()
        .AddListener(
            [&root, privacy = settings.privacy] { OpenPrivacyPanel(root.GetWorld(), privacy); });
    controls.TextButton(buttons, "settings.close", UIControls::Sized(button), ScreenText::CLOSE)
        .OnClick()
        .AddListener([&root] { root.Destroy(); });
}

} // namespace qelmo
