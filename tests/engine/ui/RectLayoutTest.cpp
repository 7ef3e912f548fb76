/*
 * Checks how a rectangle is placed inside its parent and how a canvas is fitted to a window. The
 * first part resolves anchors, pivot, offset and size against a parent. The second picks a scale
 * at which a reference area fits: 1280 by 720, or 480 by 854 for a window taller than wide. The
 * last case joins the two, resolving a button in canvas units and converting it to pixels.
 */
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/CanvasScaling.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

struct ResolveCase {
    const char* name;
    RectLayout layout;
    UiRect parent;
    UiRect expected;
};

TEST(RectLayout, AnchorsAndPivotPlaceTheRect) {
    const UiRect parent{100, 50, 400, 200};
    // The size is the anchor span plus the size delta, and the pivot sits at the matching point of
    // the span plus the offset. For the right half grown by 20, the anchors span x from 300 to
    // 500, so the width is 200 + 20 and the centre stays at 400, which puts the left edge at 290.
    const ResolveCase cases[] = {
        {"centred fixed size", RectLayout{}, parent, {250, 100, 100, 100}},
        {"top-left corner, pivot top-left",
         RectLayout::Fixed({0, 0}, {0, 0}, {10, 5}, {80, 40}),
         parent,
         {110, 55, 80, 40}},
        {"bottom-right corner, pivot bottom-right",
         RectLayout::Fixed({1, 1}, {1, 1}, {-10, -5}, {80, 40}),
         parent,
         {410, 205, 80, 40}},
        {"stretched with inset", RectLayout::Stretch(10), parent, {110, 60, 380, 180}},
        {"stretched across the top band",
         RectLayout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60}},
         parent,
         {100, 50, 400, 60}},
        {"right half, grown by 20",
         RectLayout{{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}},
         parent,
         {290, 50, 220, 200}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(testCase.layout.Resolve(testCase.parent), testCase.expected) << testCase.name;
    }
}

struct ScalingCase {
    const char* name;
    glm::vec2 screen;
    float scale;
    glm::vec2 canvas;
};

TEST(CanvasScaling, TheReferenceAreaAlwaysFitsAndTheLongerSideGainsRoom) {
    // The scale is the smaller of the width and height ratios, and the canvas is the window
    // divided by it: 2340 by 1080 gives min(1.83, 1.5) = 1.5 and a canvas of 1560 by 720. A window
    // of zero size takes scale 1 and the reference size, as a scale of 0 could not be divided by.
    const ScalingCase cases[] = {
        {"reference size", {1280, 720}, 1.0f, {1280, 720}},
        {"double size", {2560, 1440}, 2.0f, {1280, 720}},
        {"wide phone", {2340, 1080}, 1.5f, {1560, 720}},
        {"four by three", {1024, 768}, 0.8f, {1280, 960}},
        {"no window yet", {0, 0}, 1.0f, {1280, 720}},
        {"landscape phone", {844, 390}, 390.0f / 720.0f, {844 * 720.0f / 390.0f, 720}},
        {"portrait phone: the tall reference, 480 wide",
         {390, 844},
         390.0f / 480.0f,
         {480, 844 * 480.0f / 390.0f}},
        {"desktop window turned upright",
         {1080, 1920},
         1920.0f / 854.0f,
         {1080 * 854.0f / 1920.0f, 854}},
        {"square: still landscape", {720, 720}, 720.0f / 1280.0f, {1280, 1280}},
    };
    for (const auto& testCase : cases) {
        const auto scaling = CanvasScaling::ForScreen(testCase.screen);
        EXPECT_FLOAT_EQ(scaling.scale, testCase.scale) << testCase.name;
        EXPECT_FLOAT_EQ(scaling.size.x, testCase.canvas.x) << testCase.name;
        EXPECT_FLOAT_EQ(scaling.size.y, testCase.canvas.y) << testCase.name;
    }
}

TEST(CanvasScaling, OnlyATallerThanWideCanvasIsPortrait) {
    EXPECT_TRUE(CanvasScaling::ForScreen({390, 844}).IsPortrait());
    EXPECT_TRUE(CanvasScaling::ForScreen({1080, 1920}).IsPortrait());
    EXPECT_FALSE(CanvasScaling::ForScreen({844, 390}).IsPortrait());
    // A square window gives a square canvas, 1280 by 1280, and equal sides do not count as
    // portrait.
    EXPECT_FALSE(CanvasScaling::ForScreen({720, 720}).IsPortrait());
    // 4:3 on the landscape reference gives a canvas 1280 by 960: still wider than tall.
    EXPECT_FALSE(CanvasScaling::ForScreen({800, 600}).IsPortrait());
}

TEST(CanvasScaling, ACornerAnchoredButtonStaysInItsCornerOnEveryWindow) {
    // A 200 x 100 button 20 units in from the bottom-right corner.
    const RectLayout button = RectLayout::Fixed({1, 1}, {1, 1}, {-20, -20}, {200, 100});
    for (const glm::vec2 screen :
         {glm::vec2{1280, 720}, glm::vec2{2340, 1080}, glm::vec2{800, 600}, glm::vec2{390, 844}}) {
        const auto scaling = CanvasScaling::ForScreen(screen);
        // At 2340 by 1080 the button's right edge is 1560 - 20 = 1540 units, which scales by 1.5
        // to 2310 pixels, 30 short of the window's edge.
        const UiRect pixels = scaling.ToPixels(button.Resolve(scaling.Bounds()));
        EXPECT_NEAR(pixels.Right(), screen.x - 20 * scaling.scale, 0.01f);
        EXPECT_NEAR(pixels.Bottom(), screen.y - 20 * scaling.scale, 0.01f);
        EXPECT_NEAR(pixels.width, 200 * scaling.scale, 0.01f);
    }
}

} // namespace
} // namespace qelmo
