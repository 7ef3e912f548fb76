// The game's long-lived object: the game service's component and the game instance, with
// the shared dialogs and the busy indicator on a canvas of their own above every screen.
// Both roots survive scene changes. Made once, when the sign-in scene is first built.
#pragma once

namespace qelmo {

class World;
struct GameContext;

/// Makes the game instance unless one is live already.
void EnsureGameInstance(World& world, GameContext& context);

} // namespace qelmo
