/*
 * Plays synthesized sounds through a real AudioSystem and checks which sounds start and on which
 * channel. Sounds are registered under a name and a category before they can be played by either.
 * Channel 0 belongs to the music, and -1 means that nothing was played.
 */
#include "engine/audio/AudioSystem.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/SoundSynth.hpp"
#include "platform/RandomSource.hpp"

namespace qelmo {
namespace {

// The "dummy" driver mixes for real without a sound card, as in CI and headless runs.
class AudioSystemTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the registered sounds and the list of
    // played ones start out empty.
    AudioSystem audio{"dummy"};
    std::vector<float> beep = Synthesize({Waveform::Square, 880.0f, 440.0f, 0.1f});
};

TEST_F(AudioSystemTest, DummyDriverOpensAndPlaysKnownSounds) {
    ASSERT_TRUE(audio.IsOpen());
    audio.AddSound("Sword", "Sword", beep);
    EXPECT_TRUE(audio.HasSound("Sword"));
    EXPECT_GE(audio.PlaySound("Sword"), 1); // never the music's channel 0
    EXPECT_EQ(audio.PlaySound("Axe"), -1);
    // The failed request for Axe leaves no entry in the list.
    EXPECT_EQ(audio.PlayedSounds(), std::vector<std::string>{"Sword"});
}

TEST_F(AudioSystemTest, CategoryPlaysOnlyItsOwnSounds) {
    audio.AddSound("slash1", "Sword", beep);
    audio.AddSound("slash2", "Sword", beep);
    audio.AddSound("thud", "Hammer", beep);
    RandomSource random(5);
    for (int i = 0; i < 20; ++i) {
        audio.PlayCategory("Sword", random, 0.5f);
    }
    // Both iterators must come from the same vector, so this line relies on PlayedSounds()
    // returning a reference and not a copy.
    const std::set<std::string> played(audio.PlayedSounds().begin(), audio.PlayedSounds().end());
    EXPECT_EQ(played, (std::set<std::string>{"slash1", "slash2"}));
    EXPECT_EQ(audio.PlayCategory("Bow", random), -1);
}

TEST_F(AudioSystemTest, ReplacingAPlayingSoundIsSafe) {
    audio.AddSound("hit", "Hit", beep);
    audio.PlaySound("hit", 1.0f, true);
    // The beep lasts 0.1 s and was only just started, so the mixer may still be reading the
    // samples that this call replaces.
    audio.AddSound("hit", "Hit", Synthesize({Waveform::Noise, 0.0f, 0.0f, 0.05f}));
    EXPECT_GE(audio.PlaySound("hit"), 1);
}

TEST_F(AudioSystemTest, MusicKeepsItsChannelWhileSoundsPlay) {
    // Music is looked up among the registered sounds, so an unknown name fails and the same call
    // works once the tune is added.
    EXPECT_FALSE(audio.PlayMusic("theme", 0.2f));
    audio.AddSound("theme", "Music",
                   SynthesizeTune({262, 330, 392, 0}, 0.25f, Waveform::Triangle, 0.3f));
    audio.AddSound("step", "Step", beep);
    ASSERT_TRUE(audio.PlayMusic("theme", 0.2f));
    EXPECT_EQ(audio.CurrentMusic(), "theme");
    for (int i = 0; i < 40; ++i) { // more sounds than channels
        // When the channels run out a sound may be refused, but it must never take over channel 0.
        EXPECT_NE(audio.PlaySound("step", 1.0f, true), 0);
    }
    audio.SetMusicVolume(2.0f);
    // Volumes above 1 are clamped, not rejected.
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1.0f);
    audio.StopMusic();
    EXPECT_EQ(audio.CurrentMusic(), "");
}

} // namespace
} // namespace qelmo
