/*
 * Checks that a window can be dragged by the pointer, fades while it is held, stays on the screen
 * and comes to the top when tapped. The drag scene places a small panel and the draggable window
 * on one canvas, and its drag helper sends pointer events straight to the event system. Positions
 * are read from the window's rectangle on the screen, in the same coordinates as the pointer.
 */
#include "ScreenScene.hpp"

#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiImage.hpp"
#include "ui/UIDraggable.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using testing::ScreenScene;

// The other panel covers 0 to 50 on both axes and the window starts at 100, so the two do not
// overlap and a click on the window reaches it whichever is on top.
struct DragScene : ScreenScene {
    DragScene() {
        controls.Panel(Root(), "other", UIControls::TopLeft({0, 0}, {50, 50}),
                       controls.Theme().panel);
        GameObject& object =
            controls
                .Panel(Root(), "window", UIControls::TopLeft({100, 100}, {200, 100}),
                       controls.Theme().panel)
                .GetGameObject();
        fade = &object.AddComponent<UiCanvasGroup>();
        window = &object.AddComponent<UIDraggable>();
        rect = object.GetComponent<RectTransform>();
        Frame();
    }
    // The pointer passes through the midpoint before the end, so the drag is seen both starting
    // and going on. Without the release the drag stays open, which lets a test look at the window
    // while it is held.
    void Drag(glm::vec2 from, glm::vec2 to, bool release = true) {
        UiEventSystem& events = world.GetSystem<UiEventSystem>();
        events.PointerDown(UiEventSystem::kMousePointer, from);
        events.PointerMove(UiEventSystem::kMousePointer, (from + to) * 0.5f);
        events.PointerMove(UiEventSystem::kMousePointer, to);
        if (release) {
            events.PointerUp(UiEventSystem::kMousePointer, to);
        }
    }
    UIDraggable* window = nullptr;
    UiCanvasGroup* fade = nullptr;
    RectTransform* rect = nullptr;
};

// The grab is 50 right of and 20 below the window's corner at (100, 100). With the pointer at
// (450, 320) the corner must be at (400, 300).
TEST(UIDraggable, FollowsThePointerFromWhereItWasGrabbedAndFadesMeanwhile) {
    DragScene scene;
    scene.Drag({150, 120}, {450, 320}, false);
    EXPECT_FLOAT_EQ(scene.fade->Alpha(), 0.7f);
    EXPECT_FLOAT_EQ(scene.rect->ScreenRect().x, 400.0f);
    EXPECT_FLOAT_EQ(scene.rect->ScreenRect().y, 300.0f);
    scene.world.GetSystem<UiEventSystem>().PointerUp(UiEventSystem::kMousePointer, {450, 320});
    EXPECT_FLOAT_EQ(scene.fade->Alpha(), 1.0f);
}

TEST(UIDraggable, ComesBackInsideTheScreenAtEveryEdge) {
    struct Case {
        const char* why;
        glm::vec2 to;
        glm::vec2 corner;
    };
    // The window is 200 by 100 on a 1280 by 720 screen, so its corner can go no further than
    // (1080, 620).
    const Case cases[] = {
        {"past the left and top", {-500, -500}, {0, 0}},
        {"past the right and bottom", {5000, 5000}, {1280 - 200, 720 - 100}},
    };
    for (const Case& testCase : cases) {
        DragScene scene;
        scene.Drag({150, 120}, testCase.to);
        EXPECT_FLOAT_EQ(scene.rect->ScreenRect().x, testCase.corner.x) << testCase.why;
        EXPECT_FLOAT_EQ(scene.rect->ScreenRect().y, testCase.corner.y) << testCase.why;
    }
}

TEST(UIDraggable, ATapBringsTheWindowToTheTop) {
    DragScene scene;
    GameObject& other = scene.Find("other");
    // Puts the other panel on top first, since the window was added last and would already pass
    // the check.
    other.GetComponent<RectTransform>()->SetAsLastSibling();
    scene.Click("window");
    EXPECT_EQ(scene.Root().Children().back()->Name(), "window");
}

} // namespace
} // namespace qelmo
