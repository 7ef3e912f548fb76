/*
 * Registers two scenes that carry a replay from sign-in to quitting. The start scene runs twice:
 * first it makes the game instance, and when that instance loads it again it signs in a guest and
 * asks for the player data, which leads to the management scene. That scene has no screen here:
 * its first load places the team and starts the stage, and its second load quits the engine. A
 * flag shared between the loads tells them apart.
 */
#include "app/game/ReplayScenes.hpp"

#include "app/cli/CachedTeam.hpp"
#include "app/cli/SimReplay.hpp"
#include "app/game/GameContext.hpp"
#include "battle/BattleRun.hpp"
#include "battle/scene/BaseGamePlayManager.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/Stage.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/World.hpp"
#include "shell/GameInstance.hpp"
#include "shell/GameServiceComponent.hpp"
#include "ui/ManageScene.hpp"
#include "ui/UISharedDialogs.hpp"

#include <memory>

namespace qelmo {

namespace {

// The management scene of a replay run: the first visit starts the kept fight, the next
// (after the fight) ends the program.
void StartOrEnd(GameContext& context, const BattleReplay& replay, Engine& engine, bool& started) {
    if (started) {
        engine.Quit();
        return;
    }
    // Set before the stage starts, so the next load of this scene is taken as the end of the
    // fight.
    started = true;
    const cli::SimSettings settings = cli::SimSettingsOf(replay);
    cli::PlaceTeamInCaches(settings.team, context.database);
    BattleRun run;
    run.stage = dynamic_cast<const Stage*>(context.database.stagesById.Find(replay.stage));
    run.helper = cli::HelperPlayer(settings.helper, context.database);
    // The kept seed goes into the run along with the kept stage and helper, so the fight starts
    // from the file's values and not from fresh ones.
    run.seed = replay.seed;
    BaseGamePlayManager::StartStage(context.actions, std::move(run));
}

} // namespace

void RegisterReplayScenes(World& world, GameContext& context, const BattleReplay& replay,
                          Engine& engine) {
    // The flag must outlive this function and keep its value between scene loads. The scene's
    // function holds a copy of the shared pointer, so each load sees the same bool.
    auto started = std::make_shared<bool>(false);
    world.RegisterScene(kReplayStartSceneName, [&context](World& into) {
        if (GameInstance::Singleton() == nullptr) {
            into.Instantiate(ObjectTemplate{"GameInstance", [&context](GameObject& root) {
                                                root.AddComponent<GameServiceComponent>(
                                                    context.service);
                                                auto& instance = root.AddComponent<GameInstance>();
                                                instance.gameDatabase = &context.database;
                                                instance.actions = &context.actions;
                                                instance.preferences = &context.preferences;
                                                // The start scene stands in as the login scene,
                                                // which is what brings the waking instance back here
                                                // for the sign-in below.
                                                instance.loginScene = kReplayStartSceneName;
                                                UISharedDialogs::Attach(instance, context.theme);
                                                // The throw-away guest needs no profile name.
                                                instance.inputDialog = nullptr;
                                            }});
            return; // the instance loads this scene again as it wakes
        }
        context.actions.GuestLogin("qelmo-replay", [] {
            // The instance is looked up when the login answers, not captured beforehand, so an
            // instance that has gone by then is simply skipped.
            if (GameInstance* instance = GameInstance::Singleton()) {
                instance->GetAllPlayerData(LoadAllPlayerDataState::GoToManageScene);
            }
        });
    });
    // The context, the replay and the engine are captured by reference, so they must live as long
    // as this scene can be loaded.
    world.RegisterScene(kManageSceneName, [&context, &replay, &engine, started](World&) {
        StartOrEnd(context, replay, engine, *started);
    });
}

} // namespace qelmo
