/*
 * Turns each name in kNames into a synthesised sound and hands it to the audio system under that
 * same name. AddAll walks the list in order, Recipe picks the waveform and its numbers, and
 * Synthesize renders them with a seed that differs from name to name.
 */
#include "audio/AttackSounds.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/SoundSynth.hpp"

#include <string>
#include <utility>

namespace qelmo::AttackSounds {

namespace {

// Short and distinct: noise bursts for blows, falling tones for shots, rising ones for
// magic, a bright chime for a cast.
std::pair<std::string_view, SynthSound> Recipe(std::string_view name) {
    using W = Waveform;
    if (name == "Sword")
        return {name, {W::Noise, 2400, 900, 0.12f, 0.5f, 0.005f, 0.08f}};
    if (name == "Blunt")
        return {name, {W::Noise, 500, 150, 0.18f, 0.6f, 0.005f, 0.12f}};
    if (name == "Claw")
        return {name, {W::Saw, 900, 300, 0.12f, 0.4f, 0.005f, 0.08f}};
    if (name == "Bow")
        return {name, {W::Triangle, 1200, 500, 0.15f, 0.4f, 0.005f, 0.1f}};
    if (name == "Gun")
        return {name, {W::Noise, 1200, 200, 0.2f, 0.7f, 0.002f, 0.15f}};
    if (name == "Fire")
        return {name, {W::Noise, 300, 900, 0.3f, 0.5f, 0.03f, 0.2f}};
    if (name == "Ice")
        return {name, {W::Sine, 1800, 2600, 0.25f, 0.35f, 0.01f, 0.2f}};
    if (name == "Holy")
        return {name, {W::Sine, 660, 1320, 0.3f, 0.4f, 0.02f, 0.2f}};
    if (name == "Poison")
        return {name, {W::Square, 200, 120, 0.25f, 0.3f, 0.02f, 0.15f}};
    if (name == "Dark")
        return {name, {W::Saw, 160, 80, 0.3f, 0.4f, 0.02f, 0.2f}};
    if (name == "Music")
        return {name, {W::Triangle, 784, 988, 0.25f, 0.4f, 0.01f, 0.15f}};
    // Reached by any name without a branch above, not just "Buff": a name added to kNames but not
    // here would be registered with this sound.
    return {name, {W::Sine, 880, 1760, 0.2f, 0.35f, 0.01f, 0.15f}}; // "Buff"
}

} // namespace

void AddAll(AudioSystem& audio) {
    std::uint32_t seed = 11;
    for (std::string_view name : kNames) {
        const auto [id, sound] = Recipe(name);
        // The seed is raised before use, so Sword gets 12, Blunt 13 and Buff 23; inserting a name
        // mid-list shifts the seeds of those after it.
        audio.AddSound(id, "Battle", Synthesize(sound, ++seed));
    }
}

} // namespace qelmo::AttackSounds
