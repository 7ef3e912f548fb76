/*
 * Plays named sounds through SDL_mixer and keeps answering calls without a device. AddSound and
 * LoadSound fill one table of chunks by name, from which PlaySound uses free channels and
 * PlayMusic the reserved one. Loading and playing are guarded by open_, which TryOpen sets, so
 * without a mixer names are still stored and plays still remembered. The table owns its chunks and
 * frees them when replaced or at destruction.
 */
#include "engine/audio/AudioSystem.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/SoundSynth.hpp"
#include "platform/Log.hpp"
#include "platform/RandomSource.hpp"

namespace qelmo {

namespace {

constexpr int kMusicChannel = 0; // reserved, so sounds never steal it
constexpr int kMixChannels = 24;
constexpr std::size_t kPlayedKept = 256;

// Half volume gives 64 of SDL_mixer's 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A 16-bit mono WAV image of the samples; SDL_mixer converts it to the device's format.
std::vector<std::uint8_t> WavImage(const std::vector<float>& samples) {
    // Two bytes a sample: 100 samples make 200 data bytes behind the 44-byte header.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> wav(44 + dataBytes);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            // Lowest byte first, as WAV wants, whatever the host's byte order.
            wav[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    };
    auto put16 = [&](std::size_t at, std::uint16_t v) {
        wav[at] = static_cast<std::uint8_t>(v);
        wav[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    std::memcpy(wav.data(), "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 44 - 8 = 36, plus the data.
    put32(4, 36 + dataBytes);
    std::memcpy(wav.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 1); // mono
    put32(24, kSynthSampleRate);
    put32(28, kSynthSampleRate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(wav.data() + 36, "data", 4);
    put32(40, dataBytes);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Clamping first keeps loud samples from wrapping round in 16 bits; -1 becomes -32767.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
        put16(44 + i * 2, static_cast<std::uint16_t>(value));
    }
    return wav;
}

} // namespace

AudioSystem::AudioSystem(std::string_view driver) {
    // A dummy driver that failed is not tried a second time.
    if (TryOpen(driver) || driver == "dummy") {
        return;
    }
    // Without a sound card the mixer still runs on the dummy driver, so channels, music and
    // everything built on them behave the same, only silent.
    Log::Warning("Audio: falling back to the silent dummy driver");
    TryOpen("dummy");
}

bool AudioSystem::TryOpen(std::string_view driver) {
    if (!driver.empty()) {
        // An override hint wins over the SDL_AUDIODRIVER environment variable; an empty driver
        // leaves the choice to SDL.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, std::string(driver).c_str(),
                                SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound device: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the mixer: ") + Mix_GetError());
        // Undoes the init above, so a second try can start the subsystem again with another
        // driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdlStarted_ = true;
    open_ = true;
    Mix_AllocateChannels(kMixChannels);
    // SDL_mixer now skips channel 0 when it picks a free one, leaving 1 to 23 for sounds.
    Mix_ReserveChannels(1);
    Log::Info(std::string("Audio: opened with driver ") + SDL_GetCurrentAudioDriver());
    return true;
}

AudioSystem::~AudioSystem() {
    if (open_) {
        // The mixer must have let go of the chunks before they are freed, and the frees come
        // before Mix_CloseAudio.
        Mix_HaltChannel(-1);
    }
    for (auto& [name, sound] : sounds_) {
        if (sound.chunk != nullptr) {
            Mix_FreeChunk(sound.chunk);
        }
    }
    if (open_) {
        Mix_CloseAudio();
    }
    if (sdlStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Takes ownership of the chunk. A null one is stored too, so HasSound knows the name although
// nothing can be heard.
void AudioSystem::Store(std::string_view name, std::string_view category, Mix_Chunk* chunk) {
    auto [it, added] = sounds_.try_emplace(std::string(name));
    if (!added && it->second.chunk != nullptr) {
        if (open_) {
            Mix_HaltChannel(-1); // a playing chunk must not be freed under the mixer
        }
        Mix_FreeChunk(it->second.chunk);
    }
    it->second = Sound{std::string(category), chunk};
}

void AudioSystem::AddSound(std::string_view name, std::string_view category,
                           const std::vector<float>& samples) {
    Mix_Chunk* chunk = nullptr;
    if (open_) {
        const std::vector<std::uint8_t> wav = WavImage(samples);
        // The stream reads wav in place, so wav has to live until the load is done. The 1 below
        // makes the loader close the stream.
        SDL_RWops* stream = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        chunk = Mix_LoadWAV_RW(stream, 1);
        if (chunk == nullptr) {
            Log::Warning("Audio: cannot make sound " + std::string(name) + ": " + Mix_GetError());
        }
    }
    // A failed conversion still stores the name, in place of any earlier sound.
    Store(name, category, chunk);
}

bool AudioSystem::LoadSound(std::string_view name, std::string_view category,
                            const std::string& path) {
    Mix_Chunk* chunk = nullptr;
    if (open_) {
        chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            Log::Warning("Audio: cannot read " + path + ": " + Mix_GetError());
            // Leaves before Store, so a sound already under this name stays.
            return false;
        }
    }
    Store(name, category, chunk);
    return true;
}

bool AudioSystem::HasSound(std::string_view name) const {
    return sounds_.contains(name);
}

std::vector<std::string> AudioSystem::SoundsIn(std::string_view category) const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : sounds_) {
        if (sound.category == category) {
            names.push_back(name);
        }
    }
    return names;
}

void AudioSystem::Remember(std::string_view name) {
    // Drops the oldest name, so the list stays at 256.
    if (played_.size() == kPlayedKept) {
        played_.erase(played_.begin());
    }
    played_.emplace_back(name);
}

int AudioSystem::PlaySound(std::string_view name, float volume, bool loop) {
    const auto found = sounds_.find(name);
    if (found == sounds_.end()) {
        return -1;
    }
    // Noted before the checks below, so silent runs record the same plays.
    Remember(name);
    if (!open_ || found->second.chunk == nullptr) {
        return -1;
    }
    const int channel = Mix_PlayChannel(-1, found->second.chunk, loop ? -1 : 0);
    if (channel >= 0) {
        // A channel keeps the volume of its last use, so each play has to set it anew.
        Mix_Volume(channel, MixVolume(volume));
    }
    return channel;
}

int AudioSystem::PlayCategory(std::string_view category, RandomSource& random, float volume) {
    const std::vector<std::string> names = SoundsIn(category);
    if (names.empty()) {
        return -1;
    }
    return PlaySound(
        names[static_cast<std::size_t>(random.Range(0, static_cast<int>(names.size())))], volume);
}

void AudioSystem::SetChannelVolume(int channel, float volume) {
    // Leaves out music on channel 0 and also -1, which PlaySound returns on failure and SDL_mixer
    // would take as all channels. StopChannel tests the same way.
    if (open_ && channel > kMusicChannel) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

void AudioSystem::StopChannel(int channel) {
    if (open_ && channel > kMusicChannel) {
        Mix_HaltChannel(channel);
    }
}

bool AudioSystem::PlayMusic(std::string_view name, float volume) {
    const auto found = sounds_.find(name);
    if (found == sounds_.end()) {
        Log::Warning("Audio: no music named " + std::string(name));
        return false;
    }
    // Name and volume are kept even without a mixer or chunk, and the result is still true.
    music_ = std::string(name);
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_ && found->second.chunk != nullptr) {
        // Playing on a busy channel replaces what it had, so an old track needs no halt first; the
        // last -1 loops without end.
        Mix_PlayChannel(kMusicChannel, found->second.chunk, -1);
        Mix_Volume(kMusicChannel, MixVolume(musicVolume_));
    }
    return true;
}

void AudioSystem::SetMusicVolume(float volume) {
    // Lasts until the next PlayMusic, which sets its own volume.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) {
        Mix_Volume(kMusicChannel, MixVolume(musicVolume_));
    }
}

void AudioSystem::StopMusic() {
    music_.clear();
    if (open_) {
        Mix_HaltChannel(kMusicChannel);
    }
}

} // namespace qelmo
