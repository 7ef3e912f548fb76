#include "app/game/GameInstanceObject.hpp"

#include "app/game/GameContext.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "shell/GameInstance.hpp"
#include "shell/GameServiceComponent.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIInputDialog.hpp"
#include "ui/UIMessageDialog.hpp"

namespace qelmo {

namespace {

// Above the screens, below the in-game privacy panel.
constexpr int kDialogSortOrder = 100;

} // namespace

void EnsureGameInstance(World& world, GameContext& context) {
    if (GameInstance::Singleton() != nullptr) {
        return;
    }
    world.Instantiate(ObjectTemplate{
        "GameInstance", [&context](GameObject& root) {
            World& into = root.GetWorld();
            root.SetSurvivesSceneChange(true);
            const UIControls controls(context.theme);
            UiCanvas& canvas = UiCanvas::Create(into, "GameInstanceCanvas", kDialogSortOrder);
            GameObject& dialogs = canvas.GetGameObject();
            dialogs.SetSurvivesSceneChange(true);
            root.AddComponent<GameServiceComponent>(context.service);
            auto& instance = root.AddComponent<GameInstance>();
            instance.gameDatabase = &context.database;
            instance.messageDialog = &UIMessageDialog::Create(dialogs, controls);
            instance.inputDialog = &UIInputDialog::Create(dialogs, controls);
            // The offline service answers inside each call, so the indicator never stays up
            // for a frame: an object that shows nothing is enough.
            instance.loadingObject =
                controls.Group(dialogs, "loading", RectLayout::Stretch()).GetGameObject();
        }});
}

} // namespace qelmo
