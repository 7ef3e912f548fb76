// The battle scene as authored: the camera with its start and zoom anchors, the two rows of
// slots facing each other (three slots each, plus the helper's slot on the player's side),
// the map centre and the battle manager. The run it fights comes as a parameter; what the
// scene needs from outside (the screens, the preferences, sound, subscribers) comes in
// through the hooks below. Every part is handed the manager when it is made.
#pragma once

#include "battle/BattleRun.hpp"

#include <functional>
#include <string>

namespace qelmo {

class GamePlayManager;
class World;

struct BattleSceneHooks {
    /// Called on the new manager before any of the scene's objects wakes, to plug in
    /// screens, preferences, sound and subscribers.
    std::function<void(GamePlayManager& manager)> configure;
};

/// Regular slots of each row; the helper's slot comes on top on the player's side.
inline constexpr int kBattleSlotCount = 3;

/// The name the battle scene is registered under.
inline constexpr const char* kBattleSceneName = "BattleScene";

/// Builds the battle scene of `run` into `world`.
void BuildBattleScene(World& world, const BattleRun& run, const BattleSceneHooks& hooks);

/// The run the active scene was loaded with (see BaseGamePlayManager::StartStage); an empty
/// run when it was loaded without one. For the battle scene's registered builder.
BattleRun BattleRunOf(const World& world);

} // namespace qelmo
