/*
 * Renders sound descriptions into mono float samples, one sample at a time. The sliding frequency
 * is summed into a phase, the phase picks a point on the waveform, and envelope and volume scale
 * it. Tunes render each note this way and join the buffers.
 */
#include "engine/audio/SoundSynth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qelmo {

namespace {

// Only the fraction of `phase` counts, so 2.25 and 0.25 give the same value. Noise ignores it and
// advances `noise`, which the caller must keep between samples.
float Wave(Waveform waveform, float phase, std::uint32_t& noise) {
    const float cycle = phase - std::floor(phase);
    switch (waveform) {
    case Waveform::Sine:
        return std::sin(cycle * 2.0f * std::numbers::pi_v<float>);
    case Waveform::Square:
        return cycle < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
        return 1.0f - 4.0f * std::abs(cycle - 0.5f);
    case Waveform::Saw:
        return 2.0f * cycle - 1.0f;
    case Waveform::Noise:
        noise = noise * 1664525u + 1013904223u;
        // The shift leaves 24 bits, 0 to 16777215, which the division and subtraction map to -1 up
        // to just below 1.
        return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

} // namespace

std::vector<float> Synthesize(const SynthSound& sound, std::uint32_t noiseSeed) {
    const int count = std::max(static_cast<int>(sound.seconds * kSynthSampleRate), 1);
    std::vector<float> samples(static_cast<std::size_t>(count));
    std::uint32_t noise = noiseSeed;
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSynthSampleRate;
        const float share = static_cast<float>(i) / static_cast<float>(count);
        const float hz = sound.startHz + (sound.endHz - sound.startHz) * share;
        // Summing steps keeps the wave continuous while the pitch slides; 441 Hz adds 0.01 of a
        // cycle per sample.
        phase += hz / kSynthSampleRate;
        // The lower of the two ramps wins where they overlap; a zero-length ramp is skipped, which
        // avoids dividing by zero.
        float envelope = 1.0f;
        if (sound.attack > 0.0f) {
            envelope = std::min(envelope, t / sound.attack);
        }
        if (sound.release > 0.0f) {
            envelope = std::min(envelope, (sound.seconds - t) / sound.release);
        }
        samples[static_cast<std::size_t>(i)] =
            Wave(sound.waveform, phase, noise) * std::clamp(envelope, 0.0f, 1.0f) * sound.volume;
    }
    return samples;
}

std::vector<float> SynthesizeTune(const std::vector<float>& notesHz, float noteSeconds,
                                  Waveform waveform, float volume) {
    std::vector<float> tune;
    for (float hz : notesHz) {
        // A rest keeps its full length at volume 0; without that, a square wave stuck at phase 0
        // would hold a constant 1.
        SynthSound note{waveform,          hz, hz, noteSeconds, hz > 0.0f ? volume : 0.0f, 0.01f,
                        noteSeconds * 0.5f};
        const std::vector<float> samples = Synthesize(note);
        tune.insert(tune.end(), samples.begin(), samples.end());
    }
    return tune;
}

} // namespace qelmo
