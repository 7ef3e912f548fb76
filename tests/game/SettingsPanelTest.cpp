// The settings panel over the running game: the sound groups' switches and levels reach the
// preferences, the privacy button opens the policy panel, close removes the panel; and a
// language switch never leaves texts of the previous language behind.
#include "GameRun.hpp"

#include "audio/AudioSetting.hpp"
#include "settings/SettingsPanel.hpp"
#include "texts/LanguageManager.hpp"

namespace qelmo::testing {
namespace {

TEST(SettingsPanelTest, SwitchesAndLevelsOfTheSoundGroupsAreKept) {
    GameRun run;
    run.World().Instantiate(kSettingsPanelName);
    run.Frames(1);
    EXPECT_TRUE(run.Shown("settings.title"));
    EXPECT_EQ(run.Text("settings.music.level"), "100%");
    ASSERT_TRUE(run.Play(R"(
click settings.music
click settings.sound.down
click settings.sound.down
expect settings.sound.level 80%
click settings.sound.up
expect settings.sound.level 90%
)"));
    PreferencesStore& preferences = run.Preferences();
    EXPECT_EQ(preferences.GetInt(std::string(AudioSetting::KeyVolumeOnPrefix) + "BGM", 1), 0);
    EXPECT_FLOAT_EQ(preferences.GetFloat(std::string(AudioSetting::KeyVolumeLevelPrefix) + "SFX"),
                    0.9f);
    EXPECT_TRUE(run.Shown("settings.language.ENG"));

    ASSERT_TRUE(run.Play("click settings.privacy\nuntil privacy.close 2\nclick privacy.close"));
    ASSERT_TRUE(run.Play("click settings.close"));
    run.Frames(1);
    EXPECT_FALSE(run.Shown("settings.title"));

    // The panel opened again shows what was kept.
    run.World().Instantiate(kSettingsPanelName);
    run.Frames(1);
    EXPECT_EQ(run.Text("settings.sound.level"), "90%");
}

TEST(SettingsPanelTest, ALanguageSwitchStartsFromEnglish) {
    LanguageManager languages;
    languages.languageList = {
        Language{"FRA",
                 {{"TEXT_TITLE_ERROR_DIALOG", "Erreur"}, {"TEXT_TITLE_INFO_DIALOG", "Info."}}},
        Language{"DEU", {{"TEXT_TITLE_ERROR_DIALOG", "Fehler"}}},
    };
    languages.Start();
    SwitchLanguage(languages, "FRA");
    EXPECT_EQ(LanguageManager::GetText("TEXT_TITLE_INFO_DIALOG"), "Info.");
    SwitchLanguage(languages, "DEU");
    EXPECT_EQ(LanguageManager::CurrentLanguageKey(), "DEU");
    EXPECT_EQ(LanguageManager::GetText("TEXT_TITLE_ERROR_DIALOG"), "Fehler");
    EXPECT_EQ(LanguageManager::GetText("TEXT_TITLE_INFO_DIALOG"), "Info")
        << "a key the language does not list is English, not French";
    SwitchLanguage(languages, "XXX");
    EXPECT_EQ(LanguageManager::CurrentLanguageKey(), "DEU")
        << "an unknown language changes nothing";
}

} // namespace
} // namespace qelmo::testing
