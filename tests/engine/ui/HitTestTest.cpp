/*
 * Checks which control receives a press when several overlap, across siblings, children, canvases,
 * groups and scroll views. Each test builds the same crowded scene and asks HitName for the
 * control at a window point, where an empty name means that nothing was hit. The later tests then
 * enlarge the window, reorder siblings or place a control by its screen position. The order of
 * creation in the scene matters, because a later sibling lies on top of an earlier one.
 */
#include "UiScene.hpp"

#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using testing::UiScene;

// Both hooks add to one number, so a disable followed by an enable shows as 2 instead of
// cancelling out.
struct EnableCounter : Component {
    int changes = 0;
    void OnEnable() override { ++changes; }
    void OnDisable() override { ++changes; }
};

// Overlapping controls on two canvases; at the reference size canvas units are pixels.
class HitTestScene : public UiScene {
public:
    HitTestScene() {
        GameObject& back = Box("back", {0, 0}, {400, 400}).GetGameObject();
        GameObject& front = Box("front", {100, 100}, {200, 200}).GetGameObject();
        Box("child", {50, 50}, {50, 50}, &front);
        RectTransform::Create(world, "label", &front,
                              RectLayout::Fixed({0, 0}, {0, 0}, {0, 0}, {200, 40}))
            .GetGameObject()
            .AddComponent<UiText>("a label");
        // Spans 300 to 500 on both axes and so overlaps back up to 400. The press at (350, 350)
        // has to pass through this box to reach back.
        Box("ghost", {300, 300}, {200, 200})
            .GetGameObject()
            .AddComponent<UiCanvasGroup>()
            .SetBlocksRaycasts(false);
        Box("hidden", {0, 0}, {50, 50}).GetGameObject().SetActive(false);
        Box("switchedOff", {60, 0}, {40, 40})
            .GetGameObject()
            .GetComponent<UiImage>()
            ->SetEnabled(false);
        (void)back;

        // A canvas on top made before the controls it covers, and one below.
        UiCanvas& overlay = UiCanvas::Create(world, "overlay", 5);
        Box("popup", {500, 0}, {100, 100}, &overlay.GetGameObject());
        UiCanvas& floor = UiCanvas::Create(world, "floor", -1);
        Box("floorTile", {700, 0}, {100, 100}, &floor.GetGameObject());
        // Made after popup and in the same place, so creation order alone would put it on top. The
        // overlay's order of 5 has to win over that.
        Box("under", {500, 0}, {100, 100});
        Box("wall", {700, 0}, {100, 100});

        // A 200 x 200 viewport whose only entry reaches below it.
        RectTransform& view = Box("view", {900, 0}, {200, 200});
        // With its own image out of the hit test, the viewport cannot answer a press itself, so a
        // hit inside it has to come from entry.
        view.GetGameObject().GetComponent<UiImage>()->SetRaycastTarget(false);
        RectTransform& content =
            RectTransform::Create(world, "content", &view.GetGameObject(),
                                  RectLayout::Fixed({0, 0}, {0, 0}, {0, 0}, {200, 400}));
        view.GetGameObject().AddComponent<UiScrollView>(&content);
        // Reaches from y 150 to 350 while the viewport ends at 200, so a press at y 160 hits it
        // and one at y 250 is clipped off.
        Box("entry", {0, 150}, {200, 200}, &content.GetGameObject());
    }
};

TEST(UiHitTest, ThePressGoesToTheTopMostGraphicUnderIt) {
    HitTestScene scene;
    struct Case {
        const char* why;
        glm::vec2 point;
        const char* expected;
    };
    // A rect leaves out its right edge: back covers x from 0 up to, but not including, 400.
    const Case cases[] = {
        {"only the back is there", {20, 380}, "back"},
        {"a later sibling covers an earlier one", {110, 250}, "front"},
        {"a child covers its parent", {160, 160}, "child"},
        {"a label does not catch presses", {120, 110}, "front"},
        {"a group that lets presses through", {350, 350}, "back"},
        {"an inactive object", {10, 10}, "back"},
        {"a disabled graphic", {70, 10}, "back"},
        {"a right edge belongs to the neighbour", {400, 10}, ""},
        {"a higher canvas covers a lower one made later", {550, 50}, "popup"},
        {"a lower canvas stays under", {750, 50}, "wall"},
        {"an entry inside its scroll view", {950, 160}, "entry"},
        {"an entry clipped off by its scroll view", {950, 250}, ""},
        {"empty space", {1200, 700}, ""},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(scene.HitName(testCase.point), testCase.expected) << testCase.why;
    }
}

TEST(UiHitTest, ScalesWithTheWindow) {
    HitTestScene scene;
    scene.Resize({2560, 1440}); // twice the reference size: every unit is two pixels
    // This is (160, 250) in canvas units: inside front, but below child, which ends at y 200.
    EXPECT_EQ(scene.HitName({320, 500}), "front");
    EXPECT_EQ(scene.HitName({790, 100}), "back");
    EXPECT_EQ(scene.HitName({810, 100}), "");
    EXPECT_EQ(scene.HitName({1100, 100}), "popup");
}

TEST(UiHitTest, AWindowMovedToTheEndOfItsSiblingsComesOnTop) {
    HitTestScene scene;
    RectTransform& back = *scene.world.Find("back")->GetComponent<RectTransform>();
    back.SetAsLastSibling();
    // The same point gave child before the move. Now back covers front together with its children.
    EXPECT_EQ(scene.HitName({160, 160}), "back");

    // Moved under a hidden parent, it stays hidden and its hooks do not run.
    GameObject& hiddenPanel = scene.Box("hiddenPanel", {0, 0}, {10, 10}).GetGameObject();
    RectTransform& inside = scene.Box("inside", {0, 0}, {10, 10}, &hiddenPanel);
    auto& counter = inside.GetGameObject().AddComponent<EnableCounter>();
    scene.Box("sibling", {0, 0}, {10, 10}, &hiddenPanel);
    hiddenPanel.SetActive(false);
    // Restarts the count after the setup, so that only hook calls made by the move itself are
    // seen.
    counter.changes = 0;
    inside.SetAsLastSibling();
    EXPECT_EQ(counter.changes, 0);
    EXPECT_EQ(hiddenPanel.Children().back(), &inside.GetGameObject());
    EXPECT_TRUE(inside.GetGameObject().ActiveSelf());
    EXPECT_FALSE(inside.GetGameObject().ActiveInHierarchy());
}

TEST(UiHitTest, ADraggedWindowFollowsThePointerInPixels) {
    HitTestScene scene;
    scene.Resize({2560, 1440});
    RectTransform& front = *scene.world.Find("front")->GetComponent<RectTransform>();
    front.SetScreenPosition({1000, 800}); // pivot top-left
    EXPECT_EQ(front.ScreenPosition(), glm::vec2(1000, 800));
    // The layout keeps canvas units, so the pixel position is divided by the scale of 2.
    EXPECT_EQ(front.Layout().anchoredPosition, glm::vec2(500, 400));
}

} // namespace
} // namespace qelmo
