// Sounds and music through SDL2_mixer. Sounds are registered by name under a category
// (several sounds may share one, and playing the category picks one of them); music is a
// long sound looped on a channel of its own. Without a sound card it runs on the silent
// "dummy" driver (as CI and headless runs do); should even that fail, every call still
// works and keeps its bookkeeping, so code that plays sounds runs the same everywhere.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace qelmo {

class RandomSource;

class AudioSystem {
public:
    /// Opens the sound device through `driver` (for example "dummy"; empty lets SDL choose),
    /// and the silent dummy driver when that fails.
    explicit AudioSystem(std::string_view driver = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// A device is open (sounds are really mixed).
    bool IsOpen() const { return open_; }

    /// Registers mono samples at 44.1 kHz (see SoundSynth) as `name` in `category`.
    /// A later sound with the same name replaces the earlier one.
    void AddSound(std::string_view name, std::string_view category,
                  const std::vector<float>& samples);
    /// Registers a sound file (WAV, OGG ...); false with a log line when it cannot be read.
    bool LoadSound(std::string_view name, std::string_view category, const std::string& path);
    bool HasSound(std::string_view name) const;
    std::vector<std::string> SoundsIn(std::string_view category) const;

    /// Plays a sound at `volume` (0..1), looping for ever when `loop`. Returns its channel,
    /// or -1 when the sound is unknown or no channel is free.
    int PlaySound(std::string_view name, float volume = 1.0f, bool loop = false);
    /// Plays one sound of `category`, chosen with `random`; -1 when the category is empty.
    int PlayCategory(std::string_view category, RandomSource& random, float volume = 1.0f);
    void SetChannelVolume(int channel, float volume);
    void StopChannel(int channel);

    /// Plays the named sound as looping music on its own channel, replacing any music.
    bool PlayMusic(std::string_view name, float volume);
    void SetMusicVolume(float volume);
    void StopMusic();
    const std::string& CurrentMusic() const { return music_; }
    float MusicVolume() const { return musicVolume_; }

    /// Every sound name played so far, oldest first (the last 256), for tests and logs.
    const std::vector<std::string>& PlayedSounds() const { return played_; }

private:
    struct Sound {
        std::string category;
        Mix_Chunk* chunk = nullptr;
    };
    bool TryOpen(std::string_view driver);
    void Store(std::string_view name, std::string_view category, Mix_Chunk* chunk);
    void Remember(std::string_view name);

    bool sdlStarted_ = false;
    bool open_ = false;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::string music_;
    float musicVolume_ = 1.0f;
    std::vector<std::string> played_;
};

} // namespace qelmo
