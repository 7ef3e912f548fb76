/*
 * Checks the layouts that arrange children by themselves: boxes running in a row or column,
 * wrapping rows, grids, and rules that switch with the window's shape. A case builds a small
 * scene, sets the layout's options, runs the canvas layout pass and then compares the resulting
 * rectangles in canvas units. Changing a size or resizing the window must be followed by another
 * pass before rectangles are read. Cases that arrange twice check that the first pass leaves
 * nothing behind that would spoil the second.
 */
#include "UiScene.hpp"

#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qelmo {
namespace {

using testing::UiScene;

// Compares field by field with a small tolerance, since scaled canvases give fractions that need
// not match exactly, and so that a failure shows which field is off.
void ExpectRect(const UiRect& actual, const UiRect& expected, const std::string& why) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << why;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << why;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << why;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << why;
}

// A 400 by 200 box at (100, 50) on the reference canvas, and children added to it.
struct BoxScene : UiScene {
    explicit BoxScene(UiBoxLayout::Axis axis) {
        box = &Box("box", {100, 50}, {400, 200});
        layout = &box->GetGameObject().AddComponent<UiBoxLayout>(axis, 10.0f);
        // Left, top, right and bottom, all different so that a mixed-up side shifts a result. The
        // room inside starts at 100 + 5 and 50 + 6, and measures 400 - 5 - 7 by 200 - 6 - 8.
        layout->SetPadding({5, 6, 7, 8});
    }
    // Children start at (999, 999), far from any expected place, so one that the layout failed to
    // move stands out. The counter gives each child its own name.
    RectTransform& Fixed(glm::vec2 size) {
        return Box("child" + std::to_string(children++), {999, 999}, size, &box->GetGameObject());
    }
    // Replaces the fixed layout with anchors that stretch, which is how a child asks the box for a
    // share of the room left over.
    RectTransform& Filling() {
        RectTransform& child = Fixed({0, 0});
        child.SetLayout(RectLayout::Stretch());
        return child;
    }
    // Runs the layout pass first, then collects rectangles in child order. Inactive children are
    // skipped, so an index into the result counts active children only.
    std::vector<UiRect> Placed() {
        canvas.ApplyLayout();
        std::vector<UiRect> rects;
        for (GameObject* child : box->GetGameObject().Children()) {
            if (child->ActiveSelf()) {
                rects.push_back(child->GetComponent<RectTransform>()->Rect());
            }
        }
        return rects;
    }
    RectTransform* box = nullptr;
    UiBoxLayout* layout = nullptr;
    int children = 0;
};

TEST(UiBoxLayout, PlacesChildrenOneAfterAnotherWithTheGapAndPadding) {
    using Axis = UiBoxLayout::Axis;
    using Align = UiBoxLayout::Align;
    struct Case {
        const char* why;
        Axis axis;
        Align cross;
        // Alignment along the axis moves the run as a whole. The row is 100 + 60 + 80 plus two
        // gaps, 260 in all; inside a right edge at 493 it starts at 233 when aligned to the end.
        // The centred column is 110 tall in 186, so it starts at 56 + 38 = 94.
        Align main;
        std::vector<UiRect> expected; // children of 100x40, 60x20 and 80x30
    };
    // Inside the padding the box is 388 by 186, starting at (105, 56).
    const Case cases[] = {
        {"a row, tops aligned",
         Axis::Row,
         Align::Start,
         Align::Start,
         {{105, 56, 100, 40}, {215, 56, 60, 20}, {285, 56, 80, 30}}},
        {"a row, centred across",
         Axis::Row,
         Align::Center,
         Align::Start,
         {{105, 129, 100, 40}, {215, 139, 60, 20}, {285, 134, 80, 30}}},
        {"a row, filling across",
         Axis::Row,
         Align::Stretch,
         Align::Start,
         {{105, 56, 100, 186}, {215, 56, 60, 186}, {285, 56, 80, 186}}},
        {"a row, the run at the end",
         Axis::Row,
         Align::Start,
         Align::End,
         {{233, 56, 100, 40}, {343, 56, 60, 20}, {413, 56, 80, 30}}},
        {"a column, centred both ways",
         Axis::Column,
         Align::Center,
         Align::Center,
         {{249, 94, 100, 40}, {269, 144, 60, 20}, {259, 174, 80, 30}}},
    };
    for (const Case& testCase : cases) {
        BoxScene scene(testCase.axis);
        scene.layout->SetCrossAlign(testCase.cross);
        scene.layout->SetMainAlign(testCase.main);
        scene.Fixed({100, 40});
        scene.Fixed({60, 20});
        scene.Fixed({80, 30});
        const std::vector<UiRect> placed = scene.Placed();
        // The loop below indexes both lists together, so a differing count has to stop the test
        // here.
        ASSERT_EQ(placed.size(), testCase.expected.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            ExpectRect(placed[i], testCase.expected[i], testCase.why);
        }
    }
}

TEST(UiBoxLayout, StretchingChildrenShareTheRoomTheOthersLeaveAndFollowTheBox) {
    BoxScene scene(UiBoxLayout::Axis::Row);
    scene.Fixed({100, 40});
    scene.Filling();
    scene.Filling();
    scene.Fixed({60, 20}).GetGameObject().SetActive(false); // left out: no gap, no room
    // 388 less 100 and two gaps leaves 268: 134 each, and the full height across.
    std::vector<UiRect> placed = scene.Placed();
    ExpectRect(placed[1], {215, 56, 134, 186}, "first filler");
    ExpectRect(placed[2], {359, 56, 134, 186}, "second filler");

    // The box grows: the fillers grow with it on the next arrangement, and still stretch.
    scene.box->SetSizeDelta({600, 100});
    // The room inside is now 588 by 86, and 588 - 100 - 20 leaves 468, or 234 each. Had the first
    // pass turned the fillers into fixed children, they would still be 134 wide.
    placed = scene.Placed();
    ExpectRect(placed[1], {215, 56, 234, 86}, "first filler after growing");
    ExpectRect(placed[2], {459, 56, 234, 86}, "second filler after growing");
    ExpectRect(placed[0], {105, 56, 100, 40}, "a fixed child keeps its size");
}

TEST(UiBoxLayout, AWrappingRowStartsANewLineWhenTheNextChildDoesNotFit) {
    BoxScene scene(UiBoxLayout::Axis::Row);
    scene.layout->SetWrap(true);
    for (int i = 0; i < 5; ++i) {
        // Heights alternate between 30 and 40, so the first line's thickness comes from its second
        // child and not from its first.
        scene.Fixed({120, 30 + 10 * (i % 2)});
    }
    // 388 inside holds three of 120 with two gaps (380); lines are as thick as their
    // thickest child.
    const std::vector<UiRect> placed = scene.Placed();
    ExpectRect(placed[2], {365, 56, 120, 30}, "third on the first line");
    ExpectRect(placed[3], {105, 56 + 40 + 10, 120, 40}, "fourth starts the second line");
    ExpectRect(placed[4], {235, 106, 120, 30}, "fifth beside it");

    // A box that fits its content grows to hold both lines; its width still sets where the
    // lines break.
    scene.layout->SetFitContent(true);
    // The height starts at 0, so the 104 expected below can only come from the content: two lines
    // of 40, the gap and the padding.
    scene.box->SetSizeDelta({400, 0});
    // Called only for its layout pass; the rectangles are not needed.
    scene.Placed();
    EXPECT_NEAR(scene.box->Rect().height, 6 + 40 + 10 + 40 + 8, 0.01f);
    EXPECT_NEAR(scene.box->Rect().width, 400, 0.01f);
}

TEST(UiBoxLayout, ARowBecomesAColumnWhileTheWindowIsTallerThanWide) {
    BoxScene scene(UiBoxLayout::Axis::Row);
    scene.layout->SetPortraitAxis(UiBoxLayout::Axis::Column);
    scene.Fixed({100, 40});
    scene.Fixed({60, 20});
    EXPECT_EQ(scene.layout->CurrentAxis(), UiBoxLayout::Axis::Row);
    ExpectRect(scene.Placed()[1], {215, 56, 60, 20}, "landscape: beside");

    scene.Resize({390, 844});
    // The box keeps its place in canvas units, so only the axis changes the result: the second
    // child moves from x = 105 + 100 + 10 to y = 56 + 40 + 10.
    EXPECT_EQ(scene.layout->CurrentAxis(), UiBoxLayout::Axis::Column);
    ExpectRect(scene.Placed()[1], {105, 106, 60, 20}, "portrait: below");
}

TEST(UiGridLayout, ColumnsThatFitFollowTheWidthAndCentreTheCells) {
    struct Case {
        float width;
        int columns;
        float firstX; // the first cell, inside the grid
    };
    // Cells 100 wide, 10 apart: n columns take 110n - 10.
    const Case cases[] = {{300, 2, 45}, {330, 3, 5}, {95, 1, 0}, {1000, 9, 10}};
    // At width 300 three columns would need 320, so two are used, taking 210 and leaving 45 on
    // either side. At 95 not even one cell fits, yet one column remains and starts at 0 instead of
    // at a negative x.
    for (const Case& testCase : cases) {
        UiScene scene;
        RectTransform& holder = scene.Box("holder", {0, 0}, {testCase.width, 500});
        // Spans the holder's width but has no height of its own, so the height checked at the end
        // must come from the grid.
        RectTransform& content =
            RectTransform::Create(scene.world, "content", &holder.GetGameObject(),
                                  RectLayout{{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}});
        auto& grid = content.GetGameObject().AddComponent<UiGridLayout>(
            glm::vec2{100, 50}, UiGridLayout::Constraint::ColumnsThatFit);
        grid.SetSpacing({10, 10});
        for (int i = 0; i < 10; ++i) {
            scene.Box("cell" + std::to_string(i), {0, 0}, {1, 1}, &content.GetGameObject());
        }
        scene.canvas.ApplyLayout();
        SCOPED_TRACE(testCase.width);
        EXPECT_EQ(grid.ColumnCount(), testCase.columns);
        EXPECT_NEAR(scene.world.Find("cell0")->GetComponent<RectTransform>()->Rect().x,
                    testCase.firstX, 0.01f);
        // Division rounded up, so a partly filled last row counts: 10 cells in 3 columns make 4
        // rows, 4 * 50 + 3 * 10 = 230 high.
        const int rows = (10 + testCase.columns - 1) / testCase.columns;
        EXPECT_NEAR(content.Rect().height, rows * 50 + (rows - 1) * 10, 0.01f);
    }
}

TEST(UiPortraitRules, TheRectangleAndTheTextSizeFollowTheWindowsShape) {
    UiScene scene;
    RectTransform& dialog = scene.Box("dialog", {0, 0}, {1, 1});
    auto& text = dialog.GetGameObject().AddComponent<UiText>("Formations", 22.0f);
    dialog.GetGameObject().AddComponent<UiPortraitFontSize>(22.0f, 18.0f);
    // Centred at 680 wide on a wide window; the full width less 20 a side on a tall one.
    RectLayout wide = RectLayout::Fixed({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {680, 300});
    // Only the horizontal values differ; the tall layout keeps the vertical centring and the
    // height of 300. On a canvas 480 wide, the size delta of -40 leaves 440, centred from x = 20.
    RectLayout tall = wide;
    tall.anchorMin.x = 0.0f;
    tall.anchorMax.x = 1.0f;
    tall.sizeDelta.x = -40.0f;
    dialog.GetGameObject().AddComponent<UiPortraitLayout>(wide, tall);
    struct Case {
        glm::ivec2 window;
        UiRect expected; // canvas units
        float textSize;
    };
    const Case cases[] = {
        {{1280, 720}, {300, 210, 680, 300}, 22},
        {{390, 844}, {20, 844 * 480.0f / 390.0f / 2 - 150, 440, 300}, 18},
        {{1280, 720}, {300, 210, 680, 300}, 22}, // and back when the window turns again
    };
    // One scene serves all the windows in turn, because the last case must find the wide layout
    // and text size restored after the tall one.
    for (const Case& testCase : cases) {
        scene.Resize(testCase.window);
        scene.canvas.ApplyLayout();
        const std::string window =
            std::to_string(testCase.window.x) + "x" + std::to_string(testCase.window.y);
        ExpectRect(dialog.Rect(), testCase.expected, window);
        EXPECT_EQ(text.FontSize(), testCase.textSize) << window;
    }
}

} // namespace
} // namespace qelmo
