#include "app/game/GameScenes.hpp"

#include "app/game/GameContext.hpp"
#include "app/game/GameInstanceObject.hpp"
#include "engine/core/World.hpp"
#include "login/LoginScene.hpp"
#include "privacy/PrivacyScene.hpp"
#include "ui/ManageScene.hpp"

namespace qelmo {

namespace {

PrivacySceneSettings PrivacySettings(GameContext& context) {
    return {&context.preferences, &context.analytics, &context.device, context.privacyLinks,
            &context.theme};
}

} // namespace

void RegisterGameScenes(World& world, GameContext& context) {
    world.RegisterScene(kPrivacySceneName, [&context](World& into) {
        BuildPrivacyScene(into, PrivacySettings(context));
    });
    world.RegisterScene(kLoginSceneName, [&context](World& into) {
        EnsureGameInstance(into, context);
        BuildLoginScene(into, {&context.device, &context.theme});
    });
    world.RegisterScene(kManageSceneName, [&context](World& into) {
        ManageSceneSetup setup;
        setup.preferences = &context.preferences;
        setup.theme = &context.theme;
        BuildManageScene(into, setup);
    });
}

} // namespace qelmo
