#include "ui/ManageScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvas.hpp"
#include "ui/ManagementScreens.hpp"
#include "ui/UIAllPlayerInfo.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIHistoryManager.hpp"
#include "ui/UIIcon.hpp"
#include "ui/UIInventoryManager.hpp"
#include "ui/UIItemEvolve.hpp"
#include "ui/UIItemLevelUp.hpp"
#include "ui/UIItemSell.hpp"
#include "ui/UILootBoxManager.hpp"
#include "ui/UIStageMap.hpp"
#include "ui/UIStagePreparation.hpp"

#include <memory>

namespace qelmo {

namespace {

// A top-bar button that opens a screen, building it on the first press. Built then, outside
// the scene's builder, a screen's start-up runs at once, in the order its parts are made
// (inside the builder the upgrade screens' start-up hide would reopen the inventory).
void AddOpener(UIAllPlayerInfo& bar, const UIControls& controls, const std::string& name,
               const std::string& label, int index, std::function<UIBase&()> build) {
    const UITheme& theme = controls.Theme();
    const float pad = theme.spacing;
    const glm::vec2 size = theme.smallButtonSize;
    UiButton& button = controls.Button(
        bar.GetGameObject(), name,
        RectLayout::Fixed({0.0f, 0.5f}, {0.0f, 0.5f},
                          {2.0f * pad + theme.playerCardSize.x + index * (size.x + pad), 0.0f},
                          size),
        label, UIControls::ButtonStyle::Secondary);
    auto screen = std::make_shared<Ref<UIBase>>();
    Ref<UIAllPlayerInfo> barRef(&bar);
    button.OnClick().AddListener([screen, barRef, build = std::move(build)] {
        if (!screen->Get()) {
            *screen = Ref<UIBase>(&build());
            if (UIAllPlayerInfo* top = barRef.Get()) {
                top->GetGameObject().GetComponent<RectTransform>()->SetAsLastSibling();
            }
        }
        screen->Get()->Show();
    });
}

} // namespace

void BuildManageScene(World& world, const ManageSceneSetup& setup) {
    const UIControls controls(*setup.theme);
    const UITheme& theme = controls.Theme();
    GameObject& canvas = UiCanvas::Create(world, "manage").GetGameObject();
    controls.Panel(canvas, "manage.background", RectLayout::Stretch(), theme.background);

    GameObject& screens =
        controls.Group(canvas, "manage.history", RectLayout::Stretch()).GetGameObject();
    auto& history = screens.AddComponent<UIHistoryManager>();
    UIStagePreparation& preparation =
        UIStagePreparation::Create(screens, controls, history, setup.preferences);
    preparation.runSeed = setup.runSeed;
    UIStageMap& map =
        UIStageMap::Create(screens, controls, history, preparation, setup.preferences);
    history.defaultEntry = Ref<UIBase>(&map);
    ManagementScreens::Add(screens, history, controls);
    preparation.GetGameObject().GetComponent<RectTransform>()->SetAsLastSibling();

    // The bar last, so it draws over the screens below it.
    UIAllPlayerInfo& bar = UIAllPlayerInfo::Create(canvas, controls);
    if (UiButton* settings = bar.buttonSettings.Get()) {
        if (setup.openSettings) {
            settings->OnClick().AddListener(setup.openSettings);
        } else {
            settings->GetGameObject().SetActive(false);
        }
    }
    // The inventory and the shop open over the map and the preparation panel and close
    // themselves; the upgrade screens open from the inventory. Screens may keep the controls
    // they were built with, so those live as long as the buttons, which is the scene.
    Ref<GameObject> parent(&canvas);
    auto built = std::make_shared<const UIControls>(*setup.theme);
    AddOpener(bar, controls, "topbar.inventory", std::string(UIIcon::Player) + " Heroes", 0,
              [parent, built]() -> UIBase& {
                  GameObject& into = *parent.Get();
                  UIItemLevelUp& levelUp = UIItemLevelUp::Create(into, *built);
                  UIItemEvolve& evolve = UIItemEvolve::Create(into, *built);
                  UIItemSell& sell = UIItemSell::Create(into, *built);
                  return UIInventoryManager::Create(into, *built, levelUp, evolve, sell);
              });
    AddOpener(bar, controls, "topbar.shop", std::string(UIIcon::Reward) + " Shop", 1,
              [parent, built, seed = setup.runSeed]() -> UIBase& {
                  return UILootBoxManager::Create(*parent.Get(), *built, seed ? seed() : 0);
              });
}

SceneBuilder ManageSceneBuilder(ManageSceneSetup setup) {
    return [setup = std::move(setup)](World& world) { BuildManageScene(world, setup); };
}

} // namespace qelmo
