/*
 * Checks how UIHistoryManager moves between panels, on a headless screen with one default panel
 * and two more to stack over it. Each test builds its own HistoryScene, calls the manager and then
 * looks at which panels are visible and what is left in ShownUis. Two marker groups show whether
 * the manager counts itself as being at the default entry: one is active only there, the other
 * only away from it.
 */
#include "ScreenScene.hpp"

#include "player/ClientState.hpp"
#include "progress/GameModel.hpp"
#include "ui/UIHistoryManager.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using testing::ScreenScene;

struct HistoryScene : ScreenScene {
    HistoryScene() {
        GameObject& object =
            controls.Group(Root(), "history", RectLayout::Stretch()).GetGameObject();
        // Kept inactive until the fields below are filled, so the manager comes to life with its
        // default entry and both marker lists in place.
        object.SetActive(false);
        history = &object.AddComponent<UIHistoryManager>();
        home = &Panel("home");
        shop = &Panel("shop");
        bag = &Panel("bag");
        atHome = &controls.Group(Root(), "at-home", RectLayout::Stretch()).GetGameObject();
        away = &controls.Group(Root(), "away", RectLayout::Stretch()).GetGameObject();
        history->defaultEntry = Ref<UIBase>(home);
        history->showingObjectsWhenStayAtDefaultEntry = {Ref<GameObject>(atHome)};
        history->hiddingObjectsWhenStayAtDefaultEntry = {Ref<GameObject>(away)};
        object.SetActive(true);
    }
    UIBase& Panel(const std::string& name) {
        GameObject& object = controls.Group(Root(), name, RectLayout::Stretch()).GetGameObject();
        auto& panel = object.AddComponent<UIBase>();
        // Hidden from the start, so a panel seen in a test was shown by the manager.
        panel.Hide();
        return panel;
    }
    UIHistoryManager* history = nullptr;
    UIBase* home = nullptr;
    UIBase* shop = nullptr;
    UIBase* bag = nullptr;
    GameObject* atHome = nullptr;
    GameObject* away = nullptr;
};

TEST(UIHistoryManager, StartsAtTheDefaultEntry) {
    HistoryScene scene;
    EXPECT_TRUE(scene.home->IsVisible());
    EXPECT_TRUE(scene.atHome->ActiveSelf());
    EXPECT_FALSE(scene.away->ActiveSelf());
}

TEST(UIHistoryManager, NextStacksPanelsAndBackUnwindsToTheDefaultEntry) {
    HistoryScene scene;
    scene.history->Next(scene.shop);
    scene.history->Next(scene.bag);
    // Only the newest panel shows: with shop and then bag opened, home and shop are both hidden.
    EXPECT_FALSE(scene.home->IsVisible());
    EXPECT_FALSE(scene.shop->IsVisible());
    EXPECT_TRUE(scene.bag->IsVisible());
    EXPECT_FALSE(scene.atHome->ActiveSelf());
    EXPECT_TRUE(scene.away->ActiveSelf());

    scene.history->Back();
    EXPECT_FALSE(scene.bag->IsVisible());
    EXPECT_TRUE(scene.shop->IsVisible());

    scene.history->Back();
    EXPECT_FALSE(scene.shop->IsVisible());
    EXPECT_TRUE(scene.home->IsVisible());
    // The default entry is not kept on the stack, so being back home means an empty stack.
    EXPECT_TRUE(scene.history->ShownUis.empty());
    EXPECT_TRUE(scene.atHome->ActiveSelf());
    EXPECT_FALSE(scene.away->ActiveSelf());
}

TEST(UIHistoryManager, BackOnAnEmptyStackShowsTheDefaultEntryAgain) {
    HistoryScene scene;
    // Hidden by hand, so that Back has to show it again even with nothing to unwind.
    scene.home->Hide();
    scene.history->Back();
    EXPECT_TRUE(scene.home->IsVisible());
    EXPECT_TRUE(scene.history->ShownUis.empty());
    // A null panel is ignored and never reaches the stack.
    scene.history->Next(nullptr);
    EXPECT_TRUE(scene.history->ShownUis.empty());
}

TEST(UIHistoryManager, SetsTheArenaFlag) {
    ClientState clientState; // the flag lives with the client's state
    HistoryScene scene;
    scene.history->SetArenaMode(true);
    EXPECT_TRUE(GameModel::ArenaMode());
    scene.history->SetArenaMode(false);
    EXPECT_FALSE(GameModel::ArenaMode());
}

} // namespace
} // namespace qelmo
