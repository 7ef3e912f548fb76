// Makes short sounds from a description (a tone sweeping between two pitches, or noise,
// shaped by an attack and a decay), so the game needs no recorded sound files. Output is
// mono float samples in [-1, 1] at `kSynthSampleRate`.
#pragma once

#include <cstdint>
#include <vector>

namespace qelmo {

inline constexpr int kSynthSampleRate = 44100;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct SynthSound {
    Waveform waveform = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f; ///< the pitch slides from start to end over the sound
    float seconds = 0.2f;
    float volume = 0.6f;  ///< 0..1
    float attack = 0.01f; ///< seconds to full volume
    float release = 0.1f; ///< seconds fading out at the end
};

/// Samples of `sound`; the noise is seeded so the same description sounds the same.
std::vector<float> Synthesize(const SynthSound& sound, std::uint32_t noiseSeed = 1);

/// A looping tune: `notesHz` played in turn, each `noteSeconds` long (0 Hz is a rest).
std::vector<float> SynthesizeTune(const std::vector<float>& notesHz, float noteSeconds,
                                  Waveform waveform, float volume);

} // namespace qelmo
