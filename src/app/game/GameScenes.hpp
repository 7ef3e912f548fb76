// The game's scenes, registered by name: "Privacy" (the consent, the first scene),
// "LoginSceneSQLite" (sign-in; it also makes the game instance on first entry), the
// management scene and the battle scene.
#pragma once

namespace qelmo {

class World;
struct GameContext;

/// The scene the game starts in.
inline constexpr const char* kFirstSceneName = "Privacy";

/// Registers every scene of the game; `context` must outlive the world.
void RegisterGameScenes(World& world, GameContext& context);

} // namespace qelmo
