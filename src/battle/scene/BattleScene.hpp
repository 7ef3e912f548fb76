// The battle scene as authored: the camera with its start and zoom anchors, the two rows of
// slots facing each other (three slots each, plus the helper's slot on the player's side),
// the map centre and the battle manager. What the scene needs from outside (the screens,
// the preferences, sound, an observer) comes in through the hooks below.
#pragma once

#include <functional>
#include <string>

namespace qelmo {

class GamePlayManager;
class World;

struct BattleSceneHooks {
    /// Called on the new manager before any of the scene's objects wakes, to plug in
    /// screens, preferences, sound and an observer.
    std::function<void(GamePlayManager& manager)> configure;
};

/// Regular slots of each row; the helper's slot comes on top on the player's side.
inline constexpr int kBattleSlotCount = 3;

/// The name the battle scene is registered under.
inline constexpr const char* kBattleSceneName = "BattleScene";

/// Builds the battle scene into `world` (use it as the scene's builder).
void BuildBattleScene(World& world, const BattleSceneHooks& hooks);

} // namespace qelmo
