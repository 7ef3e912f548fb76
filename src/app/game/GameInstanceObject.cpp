/*
 * Builds the one object that outlives the scenes and carries the service component, the game
 * instance and the shared dialogs. The instance holds pointers into the context, so the context
 * must live at least as long.
 */
#include "app/game/GameInstanceObject.hpp"

#include "app/game/GameContext.hpp"
#include "engine/core/World.hpp"
#include "shell/GameInstance.hpp"
#include "shell/GameServiceComponent.hpp"
#include "ui/UISharedDialogs.hpp"

namespace qelmo {

void EnsureGameInstance(World& world, GameContext& context) {
    // A repeated call leaves the live instance alone, still pointing at the context it was made
    // with.
    if (GameInstance::Singleton() != nullptr) {
        return;
    }
    world.Instantiate(ObjectTemplate{"GameInstance", [&context](GameObject& root) {
                                         root.AddComponent<GameServiceComponent>(context.service);
                                         auto& instance = root.AddComponent<GameInstance>();
                                         instance.gameDatabase = &context.database;
                                         instance.actions = &context.actions;
                                         instance.preferences = &context.preferences;
                                         UISharedDialogs::Attach(instance, context.theme);
                                     }});
}

} // namespace qelmo
