// The game's sound groups over a real preferences file, the sound players and toggles that
// name a group, and the music's easing, in a headless world on the silent sound driver.
#include "TempDirectory.hpp"
#include "audio/AudioManager.hpp"
#include "audio/AudioSourceSetter.hpp"
#include "audio/AudioToggle.hpp"
#include "audio/GameMusic.hpp"
#include "audio/GameSounds.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/ui/UiToggle.hpp"
#include "platform/PreferencesStore.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace qelmo::testing {
namespace {

// Each test has its own preferences file, so the groups begin at their defaults and nothing
// carries over from test to test.
class AudioSettingsTest : public ::testing::Test {
protected:
    AudioSettingsTest() {
        GameSounds::AddAll(audio);
        world.Instantiate(ObjectTemplate{"AudioManager", [this](GameObject& root) {
                                             manager = &root.AddComponent<AudioManager>();
                                             manager->preferences = &preferences;
                                             manager->audio = &audio;
                                             // VOICE is a group added through configuration, so
                                             // the tests cover such a group next to the four that
                                             // need no entry here.
                                             manager->otherVolumeSettings = {AudioSetting{"VOICE"}};
                                         }});
        engine.RunFrame();
    }

    // A toggle bound to a group, built like a screen builds it: fields first, then start-up.
    UiToggle& Toggle(AudioComponentSettingType type, std::string otherId, bool shownOn) {
        UiToggle* made = nullptr;
        world.Instantiate(ObjectTemplate{"toggle", [&](GameObject& root) {
                                             made = &root.AddComponent<UiToggle>();
                                             // The shown state is set without a change event, so
                                             // it can disagree with the group until the binding
                                             // starts up and corrects it.
                                             made->SetIsOnWithoutNotify(shownOn);
                                             auto& binding = root.AddComponent<AudioToggle>();
                                             binding.type = type;
                                             binding.otherSettingId = otherId;
                                             binding.audioManager = manager;
                                         }});
        engine.RunFrame();
        return *made;
    }

    // Members are destroyed in reverse order, so the engine and its world go before the platform,
    // the audio system, the preferences and the directory that the components use.
    TempDirectory directory;
    PreferencesStore preferences{directory.File("preferences.json")};
    AudioSystem audio{"dummy"};
    HeadlessPlatform platform;
    Engine engine{platform};
    World& world = engine.GetWorld();
    AudioManager* manager = nullptr;
};

TEST_F(AudioSettingsTest, GroupsStartOnAtFullLevelAndKeepTheirLevelWhileOff) {
    for (const char* id : {"MASTER", "BGM", "SFX", "AMBIENT", "VOICE"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(manager->GetVolumeIsOn(id));
        EXPECT_FLOAT_EQ(manager->GetVolumeLevel(id), 1.0f);
    }
    // The level is set before the switch goes off. Reading 0 while off and 0.4 again afterwards
    // shows that switching off does not overwrite the level.
    manager->SetVolumeLevel("SFX", 0.4f);
    manager->SetVolumeIsOn("SFX", false);
    EXPECT_FLOAT_EQ(manager->GetVolumeLevel("SFX"), 0.0f);
    EXPECT_FLOAT_EQ(manager->GetVolumeLevel("MASTER"), 1.0f) << "master scales nothing else";
    manager->SetVolumeIsOn("SFX", true);
    EXPECT_FLOAT_EQ(manager->GetVolumeLevel("SFX"), 0.4f);

    // A second store on the same path sees only what has reached the disk. The default of -1 keeps
    // a missing key apart from a stored 0.
    PreferencesStore reread(preferences.Path());
    EXPECT_EQ(reread.GetInt("SETTING_VOLUME_ON_SFX", -1), 1) << "every write is saved at once";
    EXPECT_FLOAT_EQ(reread.GetFloat("SETTING_VOLUME_LEVEL_SFX"), 0.4f);
}

TEST_F(AudioSettingsTest, UnknownGroupsReadOffAndSilentAndIgnoreWrites) {
    manager->SetVolumeIsOn("NOPE", true);
    manager->SetVolumeLevel("NOPE", 0.5f);
    EXPECT_FALSE(manager->GetVolumeIsOn("NOPE"));
    EXPECT_FLOAT_EQ(manager->GetVolumeLevel("NOPE"), 0.0f);
    EXPECT_FALSE(preferences.HasKey("SETTING_VOLUME_ON_NOPE"));

    UiToggle& toggle = Toggle(AudioComponentSettingType::OTHER, "NOPE", true);
    EXPECT_FALSE(toggle.IsOn()) << "an unknown group shows off";
    // Unlike the set-up, this change does notify the binding, and the write to the unknown group
    // must still have no effect.
    toggle.SetIsOn(true);
    EXPECT_FALSE(manager->GetVolumeIsOn("NOPE"));
}

TEST_F(AudioSettingsTest, ATogglesFollowsAndSwitchesItsGroup) {
    // Group and toggle start out opposed, off against shown on. The toggle has to take over the
    // group's state first, or the single click would switch the wrong way.
    manager->SetVolumeIsOn("BGM", false);
    UiToggle& toggle = Toggle(AudioComponentSettingType::BGM, "", true);
    EXPECT_FALSE(toggle.IsOn());
    toggle.Click();
    EXPECT_TRUE(manager->GetVolumeIsOn("BGM"));
}

TEST_F(AudioSettingsTest, WithoutAGraphicsDeviceEveryLevelReadsZero) {
    manager->headless = true;
    // The switch still reads on here; the level alone is forced to 0, so one cannot be inferred
    // from the other.
    EXPECT_TRUE(manager->GetVolumeIsOn("SFX"));
    EXPECT_FLOAT_EQ(manager->GetVolumeLevel("SFX"), 0.0f);
}

TEST_F(AudioSettingsTest, APlayerNeverDrawsTheLastOfSeveralClips) {
    struct Case {
        std::vector<std::string> clips;
        std::string played;
    };
    // With two clips the draw stops before the last, which leaves just Hit. A single clip is
    // exempt, or it could not be played at all.
    const Case cases[] = {{{GameSounds::Hit, GameSounds::Miss}, GameSounds::Hit},
                          {{GameSounds::Heal}, GameSounds::Heal}};
    for (const Case& c : cases) {
        auto& player = world.CreateObject("player").AddComponent<AudioSourceSetter>();
        player.audioManager = manager;
        player.playAtStartup = false;
        player.playMode = AudioSourceSetter::PlayMode::PlayClipAtPoint;
        player.randomClips = c.clips;
        // If both clips were equally likely, twenty draws in a row would all give Hit about once
        // in a million runs.
        for (int i = 0; i < 20; ++i) {
            player.Play();
            EXPECT_EQ(player.LastPlayed(), c.played);
        }
        EXPECT_EQ(audio.PlayedSounds().back(), c.played);
    }
}

TEST_F(AudioSettingsTest, MusicEasesOutBeforeTheNextTrackAndEasesIn) {
    GameObject& object = world.CreateObject("Music");
    auto& music = object.AddComponent<GameMusic>();
    music.audioManager = manager;
    music.PlayTrack(GameSounds::MenuMusic);
    // Nothing was playing before, so there is no old track to ease out and the new one is current
    // after one frame.
    engine.RunFrame();
    EXPECT_EQ(music.Track(), GameSounds::MenuMusic);
    const float frame = static_cast<float>(platform.FrameInterval());
    float last = music.Volume();
    for (int i = 0; i < 30; ++i) {
        engine.RunFrame();
        // The rate is per second, so one frame may add at most the rate times the frame length;
        // 1e-5 absorbs float rounding.
        EXPECT_LE(music.Volume() - last, GameMusic::kEaseRate * frame + 1e-5f);
        last = music.Volume();
    }
    EXPECT_FLOAT_EQ(music.Volume(), GameMusic::kFullVolume);

    music.PlayTrack(GameSounds::BattleMusic);
    engine.RunFrame();
    EXPECT_EQ(music.Track(), GameSounds::MenuMusic) << "the old track eases out first";
    EXPECT_LT(music.Volume(), GameMusic::kFullVolume);
    // Thirty frames have to cover easing out, the change of track and easing in again.
    engine.RunFrames(30);
    EXPECT_EQ(music.Track(), GameSounds::BattleMusic);
    EXPECT_EQ(audio.CurrentMusic(), GameSounds::BattleMusic);
    EXPECT_FLOAT_EQ(music.Volume(), GameMusic::kFullVolume);

    music.SetLowVolume();
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(music.Volume(), GameMusic::kLowVolume);
    // A single frame must be enough here, unlike the eased changes above. The check reads the
    // volume at the audio system, after the group's setting has been applied.
    manager->SetVolumeIsOn("BGM", false);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f) << "the music group silences the music";
}

} // namespace
} // namespace qelmo::testing
