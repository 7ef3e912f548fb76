/*
 * Builds one canvas holding a background, a group of screens and the top bar. The panel history
 * sits on the screens' group and is created first, because the screens are built with it; the
 * preparation panel precedes the map, which takes a reference to it. The builder function stores a
 * setup so that the same build can run on each load.
 */
#include "ui/ManageScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "platform/Log.hpp"
#include "ui/ManagementScreens.hpp"
#include "ui/UIAllPlayerInfo.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIHistoryManager.hpp"
#include "ui/UIStageMap.hpp"
#include "ui/UIStagePreparation.hpp"

namespace qelmo {

void BuildManageScene(World& world, const ManageSceneSetup& setup) {
    if (setup.actions == nullptr) {
        Log::Error("The management scene needs the player's actions");
        return;
    }
    ClientActions& actions = *setup.actions;
    const UIControls controls(*setup.theme);
    const UITheme& theme = controls.Theme();
    GameObject& canvas = UiCanvas::Create(world, "manage").GetGameObject();
    controls.Panel(canvas, "manage.background", RectLayout::Stretch(), theme.background);

    GameObject& screens =
        controls.Group(canvas, "manage.history", RectLayout::Stretch()).GetGameObject();
    auto& history = screens.AddComponent<UIHistoryManager>();
    UIStagePreparation& preparation =
        UIStagePreparation::Create(screens, controls, history, actions, setup.preferences);
    preparation.runSeed = setup.runSeed;
    preparation.winChance = setup.winChance;
    UIStageMap& map =
        UIStageMap::Create(screens, controls, history, preparation, setup.preferences);
    // Set before ManagementScreens::Add, which ends by having the history update the objects tied
    // to its default entry.
    history.defaultEntry = Ref<UIBase>(&map);
    ManagementScreens::Add(screens, history, controls, actions, setup.preferences, setup.replays);
    // The screens added since the panel was made would draw over it; as last sibling it covers
    // them and the map.
    preparation.GetGameObject().GetComponent<RectTransform>()->SetAsLastSibling();

    // The bar last, so it draws over the screens below it.
    UIAllPlayerInfo& bar = UIAllPlayerInfo::Create(canvas, controls, actions);
    if (UiButton* settings = bar.buttonSettings.Get()) {
        // Calling an empty std::function throws, so without one the button gets no listener.
        if (setup.openSettings) {
            settings->OnClick().AddListener(setup.openSettings);
        } else {
            settings->GetGameObject().SetActive(false);
        }
    }
}

SceneBuilder ManageSceneBuilder(ManageSceneSetup setup) {
    // The lambda owns its copy of the setup, but the objects its pointers name must outlive every
    // later load.
    return [setup = std::move(setup)](World& world) { BuildManageScene(world, setup); };
}

} // namespace qelmo
