/*
 * Checks where controls end up on screen, how far a scroll view moves and what the draw list
 * carries. The layout tests resolve anchors and a grid and compare the resulting rects. The scroll
 * tests share a list scene, in which a grid sizes the content and the scroll view limits its
 * offset by that size. Pointer and wheel input goes straight to the event system, and the draw
 * tests read the items back by their position in the list. Positions given to pointers and found
 * in draw items are in pixels, while layouts and scroll offsets are in canvas units.
 */
#include "UiScene.hpp"

#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiCanvasGroup.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

using testing::UiScene;

// The tolerance absorbs float rounding from scales such as 0.8, and why names the table row in a
// failure message.
void ExpectRect(const UiRect& actual, const UiRect& expected, const char* why) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << why;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << why;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << why;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << why;
}

TEST(UiLayout, AnchoredControlsFollowTheWindowSize) {
    struct Case {
        const char* why;
        glm::ivec2 window;
        UiRect corner; // 200 x 100, 20 in from the bottom-right
        UiRect bar;    // stretched along the top, 60 tall, 10 in from the sides
    };
    // In the wide row the scale is the smaller of 2340 / 1280 and 1080 / 720, which is 1.5. The
    // canvas is then 1560 units wide, so the corner control starts at 1560 - 20 - 200 = 1340
    // units, or 2010 pixels.
    const Case cases[] = {
        {"reference", {1280, 720}, {1060, 600, 200, 100}, {10, 0, 1260, 60}},
        {"wide phone: scale 1.5, canvas 1560 wide",
         {2340, 1080},
         {2010, 900, 300, 150},
         {15, 0, 2310, 90}},
        {"four by three: scale 0.8, canvas 960 tall",
         {1024, 768},
         {848, 672, 160, 80},
         {8, 0, 1008, 48}},
    };
    for (const auto& testCase : cases) {
        UiScene scene;
        scene.Resize(testCase.window);
        auto& corner =
            RectTransform::Create(scene.world, "corner", &scene.canvas.GetGameObject(),
                                  RectLayout::Fixed({1, 1}, {1, 1}, {-20, -20}, {200, 100}));
        // The anchors span the full width, so the -20 is added to that width: 1280 - 20 = 1260.
        // The centred pivot splits the difference into 10 on each side.
        auto& bar = RectTransform::Create(scene.world, "bar", &scene.canvas.GetGameObject(),
                                          RectLayout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-20, 60}});
        ExpectRect(corner.ScreenRect(), testCase.corner, testCase.why);
        ExpectRect(bar.ScreenRect(), testCase.bar, testCase.why);
    }
}

TEST(UiLayout, AGridPlacesActiveChildrenAndGrowsToHoldThem) {
    UiScene scene;
    RectTransform& panel =
        RectTransform::Create(scene.world, "panel", &scene.canvas.GetGameObject(),
                              RectLayout::Fixed({0, 0}, {0, 0}, {100, 50}, {0, 0}));
    auto& grid = panel.GetGameObject().AddComponent<UiGridLayout>(
        glm::vec2{100, 50}, UiGridLayout::Constraint::FixedColumnCount, 3);
    grid.SetSpacing({10, 20});
    // The order is left, top, right, bottom, as the first cell's offset and the panel's final size
    // show.
    grid.SetPadding({5, 6, 7, 8});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i) {
        cells.push_back(
            &scene.Box("cell" + std::to_string(i), {0, 0}, {1, 1}, &panel.GetGameObject()));
    }
    cells[1]->GetGameObject().SetActive(false); // skipped: the rest close up
    scene.canvas.ApplyLayout();

    ExpectRect(cells[0]->Rect(), {105, 56, 100, 50}, "first cell");
    ExpectRect(cells[2]->Rect(), {215, 56, 100, 50}, "second place");
    // With cell1 skipped, cell5 takes the fifth place: second row, second column. That gives x =
    // 100 + 5 + 100 + 10 = 215 and y = 50 + 6 + 50 + 20 = 126.
    ExpectRect(cells[5]->Rect(), {215, 126, 100, 50}, "fifth place, second row");
    // The panel was made with no size, so its width of 332 and height of 134 come from the grid
    // alone.
    ExpectRect(panel.Rect(), {100, 50, 5 + 3 * 100 + 2 * 10 + 7, 6 + 2 * 50 + 20 + 8}, "panel");
}

// A 300-unit-tall viewport over a vertical list of `entries` entries, 100 units each.
struct ListScene : UiScene {
    explicit ListScene(int entries) {
        RectTransform& view = Box("view", {100, 100}, {400, 300});
        // The content spans the viewport's width and starts with no height; the grid gives it its
        // height from the entries.
        content = &RectTransform::Create(world, "content", &view.GetGameObject(),
                                         RectLayout{{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}});
        content->GetGameObject().AddComponent<UiGridLayout>(glm::vec2{400, 100});
        for (int i = 0; i < entries; ++i) {
            RectTransform& entry =
                Box("entry" + std::to_string(i), {0, 0}, {1, 1}, &content->GetGameObject());
            entry.GetGameObject().AddComponent<UiButton>().OnClick().AddListener(
                [this, i] { clicked.push_back(i); });
        }
        scroll = &view.GetGameObject().AddComponent<UiScrollView>(content);
        // Runs the layout once, so the content has its full height before a test scrolls.
        Frame();
    }
    // The halfway move carries the pointer past the drag threshold before the release. The way
    // from there to the release point counts too, so a drag scrolls by the full distance.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Events().PointerDown(3, from);
        Events().PointerMove(3, (from + to) * 0.5f);
        Events().PointerUp(3, to);
    }
    RectTransform* content = nullptr;
    UiScrollView* scroll = nullptr;
    std::vector<int> clicked;
};

TEST(UiScrollView, TheOffsetStaysBetweenTheStartAndTheEndOfTheContent) {
    struct Step {
        const char* why;
        std::function<void(ListScene&)> act;
        float offset;
    };
    // The steps run on one scene and each starts from the offset the last one left, so their order
    // matters. The wheel moves 40 units a notch, which takes 250 to 330 after two notches. With
    // two entries the content is 200 tall, less than the viewport's 300, so the only offset left
    // is 0.
    const Step steps[] = {
        {"drag the list up",
         [](ListScene& s) {
             s.Drag({300, 350}, {300, 100});
         },
         250},
        {"wheel towards the end",
         [](ListScene& s) {
             s.Events().Scroll({300, 200}, {0, -2});
         },
         330},
        {"drag far past the end",
         [](ListScene& s) {
             s.Drag({300, 390}, {300, -2000});
         },
         700},
        {"wheel past the start",
         [](ListScene& s) {
             s.Events().Scroll({300, 200}, {0, 50});
         },
         0},
        {"set from code past the end",
         [](ListScene& s) {
             s.scroll->SetScrollOffset({0, 5000});
         },
         700},
        {"the list shrinks to two entries",
         [](ListScene& s) {
             for (int i = 2; i < 10; ++i) {
                 s.world.Find("entry" + std::to_string(i))->Destroy();
             }
             s.Frame();
         },
         0},
    };
    ListScene scene(10);
    // Ten entries of 100 units make 1000, less the 300 that the viewport shows.
    EXPECT_FLOAT_EQ(scene.scroll->MaxScrollOffset().y, 700);
    for (const auto& step : steps) {
        step.act(scene);
        EXPECT_FLOAT_EQ(scene.scroll->ScrollOffset().y, step.offset) << step.why;
        EXPECT_FLOAT_EQ(scene.scroll->ScrollOffset().x, 0) << step.why;
    }
}

TEST(UiScrollView, ADragThatStartsOnAnEntryScrollsInsteadOfClicking) {
    ListScene scene(10);
    scene.Drag({300, 150}, {300, 50});
    EXPECT_TRUE(scene.clicked.empty());
    EXPECT_FLOAT_EQ(scene.scroll->ScrollOffset().y, 100);

    // A finger that wobbles less than the drag threshold still taps. Entry 2 now shows at the top.
    scene.Events().PointerDown(4, {300, 150});
    // The pointer moves 4 across and 3 down, a distance of 5 pixels.
    scene.Events().PointerMove(4, {304, 153});
    scene.Events().PointerUp(4, {304, 153});
    // Indexes count from zero, so the second entry reports 1. The list holds just this tap, which
    // also shows that the drag before it clicked nothing.
    EXPECT_EQ(scene.clicked, std::vector<int>{1});
    EXPECT_FLOAT_EQ(scene.scroll->ScrollOffset().y, 100);
}

TEST(UiScrollView, DragsMoveByCanvasUnitsOnALargerWindow) {
    ListScene scene(10);
    scene.Resize({2560, 1440});
    scene.Drag({600, 700}, {600, 500}); // 200 pixels are 100 units
    EXPECT_FLOAT_EQ(scene.scroll->ScrollOffset().y, 100);
}

TEST(UiDrawList, CarriesColourOpacityFillTextAndClipping) {
    UiScene scene;
    scene.Resize({2560, 1440});
    GameObject& panel = scene.Box("panel", {10, 10}, {200, 100}).GetGameObject();
    panel.AddComponent<UiCanvasGroup>(0.5f);
    RectTransform& gauge = scene.Box("gauge", {0, 0}, {100, 20}, &panel);
    gauge.GetGameObject().AddComponent<UiCanvasGroup>(0.5f);
    auto* image = gauge.GetGameObject().GetComponent<UiImage>();
    image->SetColor({1, 0, 0, 0.8f});
    image->SetFillMethod(UiFillMethod::Radial360);
    // Goes past a full gauge on purpose; the draw item must carry the amount limited to 1.
    image->SetFillAmount(1.7f);
    auto& label = RectTransform::Create(scene.world, "label", &panel, RectLayout::Stretch())
                      .GetGameObject()
                      .AddComponent<UiText>("Level 3", 20);
    label.SetAlignment(UiTextAlignment::Right);

    const UiDrawList drawn = scene.Draw();
    // The items are read by index below, so the test has to stop here if there are too few.
    ASSERT_GE(drawn.items.size(), 3u);
    // A parent is drawn before its children and siblings follow in order: panel is item 0, gauge 1
    // and label 2.
    const auto& gaugeQuad = std::get<UiQuad>(drawn.items[1]);
    ExpectRect(gaugeQuad.rect, {20, 20, 200, 40}, "gauge in pixels");
    // The opacities of nested groups multiply: 0.5 for the panel times 0.5 for the gauge is 0.25,
    // applied to the image's own 0.8.
    EXPECT_FLOAT_EQ(gaugeQuad.color.a, 0.8f * 0.25f);
    EXPECT_EQ(gaugeQuad.fillMethod, UiFillMethod::Radial360);
    EXPECT_FLOAT_EQ(gaugeQuad.fillAmount, 1.0f);
    EXPECT_FALSE(gaugeQuad.clip.has_value());
    const auto& run = std::get<UiTextRun>(drawn.items[2]);
    EXPECT_EQ(run.text, "Level 3");
    EXPECT_FLOAT_EQ(run.fontSize, 40);
    EXPECT_EQ(run.alignment, UiTextAlignment::Right);
    // The label lies under the panel's group only, so it is dimmed once.
    EXPECT_FLOAT_EQ(run.color.a, 0.5f);
}

TEST(UiDrawList, EntriesOfAScrollViewAreClippedToItInPixels) {
    ListScene scene(4);
    scene.Resize({2560, 1440});
    const UiDrawList drawn = scene.Draw();
    // The fourth entry lies wholly below the viewport and is still in the list; the clip rect is
    // what keeps it from showing.
    ASSERT_EQ(drawn.items.size(), 5u); // the viewport and four entries
    EXPECT_FALSE(std::get<UiQuad>(drawn.items[0]).clip.has_value());
    for (std::size_t i = 1; i < drawn.items.size(); ++i) {
        const auto& entry = std::get<UiQuad>(drawn.items[i]);
        ASSERT_TRUE(entry.clip.has_value());
        ExpectRect(*entry.clip, {200, 200, 800, 600}, "viewport in pixels");
    }
}

} // namespace
} // namespace qelmo
