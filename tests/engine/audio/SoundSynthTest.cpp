/*
 * Checks generated samples directly, with no audio device. A sound description or a list of note
 * frequencies goes in, and a vector of floats comes out whose size is the duration times the
 * sample rate.
 */
#include "engine/audio/SoundSynth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qelmo {
namespace {

TEST(SoundSynth, EveryWaveformLastsItsLengthStaysInVolumeAndFadesAtBothEnds) {
    for (Waveform waveform :
         {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
        const SynthSound sound{waveform, 300.0f, 600.0f, 0.25f, 0.5f, 0.02f, 0.05f};
        const std::vector<float> samples = Synthesize(sound);
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(0.25f * kSynthSampleRate));
        // Compares absolute values, since the loudest sample may be a negative one.
        const float loudest =
            std::abs(*std::max_element(samples.begin(), samples.end(),
                                       [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_LE(loudest, 0.5f + 1e-5f);
        // Without a lower bound, pure silence would pass all the other checks.
        EXPECT_GT(loudest, 0.3f);
        EXPECT_NEAR(samples.front(), 0.0f, 1e-3f); // no click at the start
        // The looser bound leaves room for a last sample that falls just short of the fade's end.
        EXPECT_NEAR(samples.back(), 0.0f, 1e-2f);  // nor at the end
    }
}

TEST(SoundSynth, NoiseRepeatsForASeedAndDiffersAcrossSeeds) {
    const SynthSound noise{Waveform::Noise, 0.0f, 0.0f, 0.05f};
    EXPECT_EQ(Synthesize(noise, 3), Synthesize(noise, 3));
    EXPECT_NE(Synthesize(noise, 3), Synthesize(noise, 4));
}

TEST(SoundSynth, TuneRestsAreSilent) {
    const std::vector<float> tune = SynthesizeTune({440.0f, 0.0f}, 0.1f, Waveform::Sine, 0.5f);
    const std::size_t note = static_cast<std::size_t>(0.1f * kSynthSampleRate);
    // The search below starts at the second note, so a shorter vector would put that iterator out
    // of range.
    ASSERT_EQ(tune.size(), note * 2);
    // A frequency of 0 is a rest: it takes up a full note's time, and its samples are exactly
    // zero.
    EXPECT_TRUE(std::all_of(tune.begin() + note, tune.end(), [](float s) { return s == 0.0f; }));
}

} // namespace
} // namespace qelmo
