#include "settings/SettingsPanel.hpp"

#include "audio/AudioManager.hpp"
#include "audio/AudioToggle.hpp"
#include "audio/GameSounds.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "engine/ui/UiImage.hpp"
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
constexpr float kLevelStep = 0.1f;
constexpr float kRowHeight = 48.0f;

const char* LanguageName(const std::string& key) {
    if (key == "ENG") {
        return "English";
    }
    if (key == "FRA") {
        return "Français";
    }
    return key.c_str();
}

std::string LevelText(float level) {
    return std::to_string(static_cast<int>(std::lround(level * 100.0f))) + "%";
}

// A group's row: the on/off switch, then its level with buttons to lower and raise it.
void GroupRow(const UIControls& controls, GameObject& window, const std::string& name,
              const char* labelKey, AudioComponentSettingType type, float y, float width,
              AudioManager* audioManager) {
    const UITheme& theme = controls.Theme();
    const float switchWidth = width - 3 * kRowHeight - 90.0f - 3 * theme.spacing;
    UiToggle& toggle = controls.TextToggle(
        window, name, UIControls::TopLeft({theme.padding, y}, {switchWidth, kRowHeight}), labelKey);
    auto& binding = toggle.GetGameObject().AddComponent<AudioToggle>();
    binding.type = type;
    binding.audioManager = audioManager;
    float x = theme.padding + switchWidth + theme.spacing;
    UiButton& down = controls.Button(window, name + ".down",
                                     UIControls::TopLeft({x, y}, {kRowHeight, kRowHeight}), "-",
                                     UIControls::ButtonStyle::Secondary);
    x += kRowHeight + theme.spacing;
    UiText& level =
        controls.Label(window, name + ".level", UIControls::TopLeft({x, y}, {90.0f, kRowHeight}),
                       "", theme.bodySize, UiTextAlignment::Center);
    level.SetVerticalAlignment(UiVerticalAlignment::Middle);
    x += 90.0f + theme.spacing;
    UiButton& up =
        controls.Button(window, name + ".up", UIControls::TopLeft({x, y}, {kRowHeight, kRowHeight}),
                        "+", UIControls::ButtonStyle::Secondary);
    const auto setting = [&binding]() -> const AudioSetting* {
        const AudioManager* manager = binding.audioManager.Get();
        return manager != nullptr ? manager->Find(binding.SettingId()) : nullptr;
    };
    // The stored level, also while the group is off, so the player sees what comes back.
    const auto show = [&level, setting] {
        const AudioSetting* shown = setting();
        level.SetText(shown != nullptr ? LevelText(shown->StoredLevel()) : "-");
    };
    const auto change = [&binding, show, setting](float delta) {
        AudioManager* manager = binding.audioManager.Get();
        const AudioSetting* changed = setting();
        if (manager == nullptr || changed == nullptr) {
            return;
        }
        manager->SetVolumeLevel(changed->id,
                                std::round((changed->StoredLevel() + delta) * 10.0f) / 10.0f);
        manager->PlaySound(GameSounds::Click, manager->sfxVolumeSetting.id);
        show();
    };
    down.OnClick().AddListener([change] { change(-kLevelStep); });
    up.OnClick().AddListener([change] { change(kLevelStep); });
    show();
}

} // namespace

void SwitchLanguage(LanguageManager& languages, const std::string& languageKey) {
    if (!languages.languageMap.contains(languageKey)) {
        return;
    }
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
    const glm::vec2 size{720.0f, 440.0f};
    const float inner = size.x - 2 * theme.padding;
    GameObject& window =
        controls.Panel(overlay, "settings.window", UIControls::Centered(size), theme.panel)
            .GetGameObject();
    float y = theme.padding;
    controls.TextLabel(window, "settings.title",
                       UIControls::TopLeft({theme.padding, y}, {inner, 44.0f}),
                       ScreenText::SETTINGS, theme.titleSize);
    y += 44.0f + theme.spacing;
    GroupRow(controls, window, "settings.music", ScreenText::MUSIC, AudioComponentSettingType::BGM,
             y, inner + 2 * theme.padding, settings.audioManager);
    y += kRowHeight + theme.spacing;
    GroupRow(controls, window, "settings.sound", ScreenText::SOUND_EFFECTS,
             AudioComponentSettingType::SFX, y, inner + 2 * theme.padding, settings.audioManager);
    y += kRowHeight + 2 * theme.spacing;

    controls.TextLabel(window, "settings.language",
                       UIControls::TopLeft({theme.padding, y}, {inner, 32.0f}),
                       ScreenText::LANGUAGE, theme.headingSize);
    y += 32.0f + theme.spacing;
    if (LanguageManager* languages = settings.languages) {
        auto& group = window.AddComponent<UiToggleGroup>();
        float x = theme.padding;
        for (const auto& entry : languages->languageMap) {
            const std::string& key = entry.first;
            UiToggle& choice = controls.Toggle(window, "settings.language." + key,
                                               UIControls::TopLeft({x, y}, {200.0f, kRowHeight}),
                                               LanguageName(key));
            choice.SetIsOnWithoutNotify(key == LanguageManager::CurrentLanguageKey());
            choice.SetGroup(&group);
            choice.OnValueChanged().AddListener([languages, key](bool on) {
                if (on) {
                    SwitchLanguage(*languages, key);
                }
            });
            x += 200.0f + theme.spacing;
        }
    }
    y += kRowHeight + 2 * theme.spacing;
    const glm::vec2 button = theme.buttonSize;
    controls
        .TextButton(window, "settings.privacy", UIControls::TopLeft({theme.padding, y}, button),
                    ScreenText::PRIVACY, UIControls::ButtonStyle::Secondary)
        .OnClick()
        .AddListener(
            [&root, privacy = settings.privacy] { OpenPrivacyPanel(root.GetWorld(), privacy); });
    controls
        .TextButton(window, "settings.close",
                    UIControls::TopLeft({size.x - theme.padding - button.x, y}, button),
                    ScreenText::CLOSE)
        .OnClick()
        .AddListener([&root] { root.Destroy(); });
}

} // namespace qelmo
