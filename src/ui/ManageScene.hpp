// The management scene, where the player is between fights: the top bar (player, level,
// gold, gems, stage stamina with its countdown, settings) over the stage map, whose cards
// open the stage preparation panel. The scene is built anew each time it is loaded, so the
// map always reads the current ratings and unlocks. Escape or a back button should call
// the scene's UIHistoryManager::Back (World::FindObjectOfType<UIHistoryManager>()).
#pragma once

#include "engine/core/World.hpp"
#include "ui/UITheme.hpp"

#include <cstdint>
#include <functional>

namespace qelmo {

class ClientActions;
class IReplayShelf;
class IWinChanceSource;
class PreferencesStore;

inline constexpr const char* kManageSceneName = "ManageScene";

struct ManageSceneSetup {
    /// The player's actions, handed to every screen that acts; not owned, and the scene is
    /// not built without them.
    ClientActions* actions = nullptr;
    /// Where the stage ratings and the last unlocked level are read; not owned.
    PreferencesStore* preferences = nullptr;
    /// What the top bar's settings button opens; the button is hidden without it.
    std::function<void()> openSettings;
    /// Seeds each stage run started from the map; none: the service clock's milliseconds.
    std::function<std::uint64_t()> runSeed;
    /// Works out the preparation panel's odds; none: the panel shows none. Not owned.
    IWinChanceSource* winChance = nullptr;
    /// The kept fights the replay list shows; none: it shows none. Not owned.
    IReplayShelf* replays = nullptr;
    const UITheme* theme = &UITheme::Default();
};

/// Builds the scene into `world` (the scene builder registered under kManageSceneName).
void BuildManageScene(World& world, const ManageSceneSetup& setup);

/// The builder to register: `world.RegisterScene(kManageSceneName, ManageSceneBuilder(setup))`.
SceneBuilder ManageSceneBuilder(ManageSceneSetup setup);

} // namespace qelmo
