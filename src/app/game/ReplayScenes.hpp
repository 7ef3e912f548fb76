// `qelmo --replay FILE`: a kept fight shown again in the window, on a throw-away store of
// its own (the player's store and preferences are not opened). A guest of that store is
// signed in, the file's team goes straight into the caches as the sim places it, and the
// stage is started with the file's helper and seed; the battle scene is the game's own, with
// its screens. Once the fight is over (the win screen left, or the fight given up) the
// program ends.
#pragma once

#include "battle/BattleReplay.hpp"

namespace qelmo {

class Engine;
class World;
struct GameContext;

/// The first scene of a replay run.
inline constexpr const char* kReplayStartSceneName = "ReplayStart";

/// Registers the replay's start and its fight's scene over `world`'s login and management
/// scenes; `engine` is told to quit when the fight is over.
void RegisterReplayScenes(World& world, GameContext& context, const BattleReplay& replay,
                          Engine& engine);

} // namespace qelmo
