/*
 * Fills an AudioSystem with the game's sounds, each made on the spot and registered under a name
 * constant from the header. The short effects here come from Synthesize, while the win and lose
 * sounds and both music tracks come from SynthesizeTune, which takes a list of values. The attack
 * sounds go into the same AudioSystem last, through their own AddAll.
 */
#include "audio/GameSounds.hpp"

#include "audio/AttackSounds.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/SoundSynth.hpp"

namespace qelmo::GameSounds {

void AddAll(AudioSystem& audio) {
    // The label beside the name is given by hand and not derived from the name's prefix, so a
    // sound moved to another prefix needs both changed.
    audio.AddSound(Click, "Ui", Synthesize({Waveform::Triangle, 880.0f, 660.0f, 0.06f, 0.5f}));
    audio.AddSound(Open, "Ui", Synthesize({Waveform::Sine, 520.0f, 780.0f, 0.12f, 0.4f}));
    audio.AddSound(Hit, "Battle", Synthesize({Waveform::Noise, 300.0f, 120.0f, 0.15f, 0.5f}));
    audio.AddSound(Critical, "Battle",
                   Synthesize({Waveform::Square, 220.0f, 90.0f, 0.25f, 0.5f}, 7));
    audio.AddSound(Miss, "Battle", Synthesize({Waveform::Sine, 700.0f, 400.0f, 0.15f, 0.3f}));
    audio.AddSound(Heal, "Battle", Synthesize({Waveform::Sine, 440.0f, 880.0f, 0.3f, 0.4f}));
    audio.AddSound(Death, "Battle", Synthesize({Waveform::Square, 180.0f, 45.0f, 0.45f, 0.4f}));
    audio.AddSound(Win, "Battle",
                   SynthesizeTune({523, 659, 784, 1047, 0}, 0.18f, Waveform::Triangle, 0.5f));
    audio.AddSound(Lose, "Battle",
                   SynthesizeTune({392, 330, 262, 196, 0}, 0.25f, Waveform::Triangle, 0.5f));
    audio.AddSound(MenuMusic, "Music",
                   SynthesizeTune({262, 330, 392, 330, 294, 349, 440, 349, 262, 330, 392, 523, 392,
                                   330, 294, 0},
                                  0.3f, Waveform::Triangle, 0.35f));
    audio.AddSound(BattleMusic, "Music",
                   SynthesizeTune({220, 220, 262, 220, 330, 294, 262, 247, 220, 220, 262, 330, 392,
                                   349, 330, 0},
                                  0.18f, Waveform::Square, 0.25f));
    AttackSounds::AddAll(audio);
}

} // namespace qelmo::GameSounds
