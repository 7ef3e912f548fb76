// The sign-in, consent, policy and settings panels drawn for real under a virtual X server at
// both window sizes, in English and in the game's French, and saved as PNGs for people to
// look at: every visible text must fit its box, French words being longer.
#include "GameLanguages.hpp"
#include "ScreenShooter.hpp"
#include "TempDirectory.hpp"
#include "WindowSizes.hpp"

#include "engine/core/World.hpp"
#include "login/LoginScene.hpp"
#include "login/LoginSceneManager.hpp"
#include "platform/PreferencesStore.hpp"
#include "privacy/PrivacyPolicy.hpp"
#include "privacy/PrivacyScene.hpp"
#include "settings/SettingsPanel.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace qelmo::testing {
namespace {

class PanelsScreenshotTest : public ::testing::TestWithParam<const char*> {
protected:
    PanelsScreenshotTest() {
        preferences =
            std::make_unique<PreferencesStore>((directory.Path() / "prefs.json").string());
        StartInGameLanguage(texts, GetParam());
    }

    /// Builds a panel in a fresh window of each size and shoots it as
    /// panel-<what>[-<language>]-<size>.png; `more` may change it and name a second picture.
    void ShootAtBothSizes(const std::string& what, const std::function<void(World&)>& build,
                          const std::function<std::string(World&)>& more = {}) {
        for (const glm::ivec2 size : kWindowSizes) {
            SCOPED_TRACE(what + " " + std::to_string(size.x));
            ScreenShooter shooter(size);
            ASSERT_TRUE(shooter.Ready());
            build(shooter.GetWorld());
            EXPECT_FALSE(shooter.Shoot(Name(what)).empty());
            if (more) {
                const std::string second = more(shooter.GetWorld());
                EXPECT_FALSE(shooter.Shoot(Name(second)).empty());
            }
        }
    }

    std::string Name(const std::string& what) const {
        return ShotName("panel-" + what, GetParam());
    }

    PrivacySceneSettings Privacy() {
        PrivacySceneSettings settings;
        settings.preferences = preferences.get();
        return settings;
    }

    TempDirectory directory;
    std::unique_ptr<PreferencesStore> preferences;
    LanguageManager texts;
};

TEST_P(PanelsScreenshotTest, SignInConsentPolicyAndSettingsFitTheirBoxes) {
    ShootAtBothSizes(
        "signin", [](World& world) { BuildLoginScene(world, {}); },
        [](World& world) {
            world.Find("login.start")->SetActive(false);
            world.Find("login.panel")->SetActive(true);
            return std::string("signin-panel");
        });
    ShootAtBothSizes(
        "consent", [this](World& world) { BuildPrivacyScene(world, Privacy()); },
        [](World& world) {
            world.Find("privacy.start")->SetActive(false);
            world.FindObjectOfType<PrivacyPolicy>()->ActivatePolicyGUI();
            return std::string("policy");
        });
    ShootAtBothSizes("settings", [this](World& world) {
        SettingsPanelSettings settings{&texts, Privacy(), nullptr};
        settings.saves = {[] {}, [] {}, [] {}};
        BuildSettingsPanel(world.CreateObject("settings"), settings);
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelsScreenshotTest, ::testing::Values("ENG", "FRA"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace qelmo::testing
