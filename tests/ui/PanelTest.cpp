/*
 * Checks how a UI panel starts up, shows, hides and fades, and how two helpers act on it. The
 * tests share a scene that builds the panel switched off and logs its show and hide events in
 * order. A test finishes configuring the panel while it is still off, then switches it on or calls
 * Show, and reads back visibility, the log and the graphics. The later tests attach an animator
 * that takes over visibility, and switch or remove whole subtrees below the panel.
 */
#include "ScreenScene.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/UiImage.hpp"
#include "ui/TransformHelpers.hpp"
#include "ui/UIAnimatorExtension.hpp"
#include "ui/UIBase.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmo {
namespace {

using testing::ScreenScene;

struct PanelScene : ScreenScene {
    // A panel built switched off, so its start-up runs when `Start` switches it on.
    UIBase& MakePanel(bool hideAtStartup) {
        GameObject& object =
            controls.Panel(Root(), "panel", RectLayout::Stretch(), controls.Theme().panel)
                .GetGameObject();
        object.SetActive(false);
        // The object is already off here, so the startup flag and both listeners are in place
        // before start-up can run and raise its event.
        UIBase& panel = object.AddComponent<UIBase>();
        panel.hideAtStartup = hideAtStartup;
        // Both listeners hold a pointer to this scene, so the scene must stay where it is and
        // outlive the panel's events.
        panel.eventShow.AddListener([this] { events.push_back("show"); });
        panel.eventHide.AddListener([this] { events.push_back("hide"); });
        return panel;
    }
    std::vector<std::string> events;
};

TEST(UIBase, StartUpShowsOrHidesThePanelOnceAndRaisesTheMatchingEvent) {
    // Each pass builds its own scene, so the log holds the events of one start-up only.
    for (const bool hideAtStartup : {false, true}) {
        PanelScene scene;
        UIBase& panel = scene.MakePanel(hideAtStartup);
        panel.GetGameObject().SetActive(true);
        scene.Frame();
        EXPECT_EQ(panel.IsVisible(), !hideAtStartup);
        // Comparing the whole log also fails on a repeated event or on one of the opposite kind.
        EXPECT_EQ(scene.events, std::vector<std::string>{hideAtStartup ? "hide" : "show"});
        EXPECT_TRUE(panel.isStartedUp);
    }
}

TEST(UIBase, AShowBeforeStartUpIsNotUndoneByIt) {
    PanelScene scene;
    UIBase& panel = scene.MakePanel(true);
    panel.Show(); // switches the object on, which runs the start-up
    scene.Frame();
    EXPECT_TRUE(panel.IsVisible());
    // The panel is set to hide at start-up, yet the log holds a single show: the start-up run
    // inside Show adds no hide and no second show.
    EXPECT_EQ(scene.events, std::vector<std::string>{"show"});
}

TEST(UIBase, ASeparateRootIsWhatShowAndHideSwitch) {
    PanelScene scene;
    UIBase& panel = scene.MakePanel(false);
    GameObject& content =
        scene.controls.Group(panel.GetGameObject(), "content", RectLayout::Stretch())
            .GetGameObject();
    // Set before the object is switched on, so start-up already works with the separate root.
    panel.root = Ref<GameObject>(&content);
    panel.GetGameObject().SetActive(true);
    panel.Hide();
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_FALSE(content.ActiveSelf());
    EXPECT_FALSE(panel.IsVisible());
}

TEST(UIBase, GraphicsFadeAndSwitchTogetherKeepingTheirColours) {
    PanelScene scene;
    UIBase& panel = scene.MakePanel(false);
    UiImage& inner = scene.controls.Panel(panel.GetGameObject(), "inner", RectLayout::Stretch(),
                                          scene.controls.Theme().accent);
    panel.GetGameObject().SetActive(true);
    panel.SetGraphicsAlpha(0.25f);
    EXPECT_FLOAT_EQ(inner.Color().a, 0.25f);
    EXPECT_FLOAT_EQ(inner.Color().r, scene.controls.Theme().accent.r);
    panel.SetEnableGraphics(false);
    EXPECT_FALSE(inner.Enabled());
    // The panel's own image is switched along with the nested one.
    EXPECT_FALSE(panel.GetGameObject().GetComponent<UiImage>()->Enabled());
}

TEST(UIAnimatorExtension, TakesOverVisibilityAndDrivesTheShowParameter) {
    PanelScene scene;
    UIBase& panel = scene.MakePanel(true);
    GameObject& object = panel.GetGameObject();
    Animator& animator = object.AddComponent<Animator>();
    UIAnimatorExtension& extension = object.AddComponent<UIAnimatorExtension>();
    object.SetActive(true);
    scene.Frame();
    // The test never assigns this field; the extension finds the panel on its own object.
    EXPECT_EQ(extension.ui, &panel);
    EXPECT_TRUE(object.ActiveSelf()); // the animation hides it, not the object switch
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_FALSE(animator.Controller().GetBool("Show"));

    panel.Show();
    scene.Frame();
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(animator.Controller().GetBool("Show"));
}

TEST(TransformHelpers, RemoveAndSwitchWholeSubtrees) {
    PanelScene scene;
    UIBase& panel = scene.MakePanel(false);
    GameObject& object = panel.GetGameObject();
    UiImage& first =
        scene.controls.Panel(object, "first", RectLayout::Stretch(), scene.controls.Theme().panel);
    scene.controls.Panel(first.GetGameObject(), "nested", RectLayout::Stretch(),
                         scene.controls.Theme().panel);
    first.GetGameObject().SetActive(false); // inactive parts are switched too
    // Despite the name, the object's own image is switched as well.
    TransformHelpers::EnableComponentsInChildren<UiImage>(object, false);
    EXPECT_FALSE(object.GetComponent<UiImage>()->Enabled());
    EXPECT_FALSE(first.Enabled());

    TransformHelpers::RemoveAllChildren(object);
    // The checks come after a frame, so a removal that completes only during the frame still
    // passes.
    scene.Frame();
    EXPECT_TRUE(object.Children().empty());
    EXPECT_EQ(scene.world.Find("nested"), nullptr);
}

} // namespace
} // namespace qelmo
