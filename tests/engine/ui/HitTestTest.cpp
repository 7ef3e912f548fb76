#include "UiScene.hpp"

#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using testing::UiScene;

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
        Box("under", {500, 0}, {100, 100});
        Box("wall", {700, 0}, {100, 100});

        // A 200 x 200 viewport whose only entry reaches below it.
        RectTransform& view = Box("view", {900, 0}, {200, 200});
        view.GetGameObject().GetComponent<UiImage>()->SetRaycastTarget(false);
        RectTransform& content =
            RectTransform::Create(world, "content", &view.GetGameObject(),
                                  RectLayout::Fixed({0, 0}, {0, 0}, {0, 0}, {200, 400}));
        view.GetGameObject().AddComponent<UiScrollView>(&content);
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
    EXPECT_EQ(scene.HitName({320, 500}), "front");
    EXPECT_EQ(scene.HitName({790, 100}), "back");
    EXPECT_EQ(scene.HitName({810, 100}), "");
    EXPECT_EQ(scene.HitName({1100, 100}), "popup");
}

} // namespace
} // namespace qelmo
