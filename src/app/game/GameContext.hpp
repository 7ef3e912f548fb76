// What the game's scenes are built with: the content, the device's preferences and
// services, the game service and the player's actions on it, sound, and the look. The
// program owns every part and keeps it alive for the whole run; scenes only hold references.
#pragma once

#include "privacy/PrivacyLinks.hpp"
#include "shell/ClientActions.hpp"

#include <cstdint>
#include <functional>

namespace qelmo {

class AudioManager;
class AudioSystem;
class BaseGameService;
class Device;
class GameDatabase;
class GamePlayManager;
class IReplayShelf;
class IWinChanceSource;
class LanguageManager;
class LocalAnalytics;
class PlayerSaveActions;
class PreferencesStore;
struct UITheme;

struct GameContext {
    GameDatabase& database;
    PreferencesStore& preferences;
    BaseGameService& service;
    Device& device;
    LocalAnalytics& analytics;
    LanguageManager& languages;
    AudioSystem& audio;
    PrivacyLinks privacyLinks;
    const UITheme& theme;
    /// Seeds each stage run: from --seed, one after another, else from the clock.
    std::function<std::uint64_t()> runSeeds;
    /// Every player action on `service`; the scenes hand it to their screens and the battle.
    ClientActions actions;
    /// The sound groups, made once the engine runs; not owned.
    AudioManager* audioManager = nullptr;
    /// The player's save and account for the settings; not owned.
    PlayerSaveActions* saves = nullptr;
    /// Works out the odds the stage preparation shows; not owned.
    IWinChanceSource* winChance = nullptr;
    /// The kept fights the replay list shows; not owned.
    IReplayShelf* replays = nullptr;
    /// Called with each battle scene's manager as the scene is built, after its screens: the
    /// game keeps the fight, a replay steers it. None: nothing is done.
    std::function<void(GamePlayManager&)> watchFight;
};

} // namespace qelmo
