/*
 * Checks that a camera's pixel-to-ray, world-to-screen and matrix conversions all describe the
 * same view. Pixels start at the top left with y growing downwards, and an unrotated camera looks
 * along +z with +x to the right. Several cases work by round trip: a pixel becomes a ray, a point
 * on that ray is projected again, and the result must land within a hundredth of the starting
 * pixel. The last case repeats this on four screen shapes with a narrowest aspect set.
 */
#include "engine/render/CameraView.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qelmo {
namespace {

constexpr glm::vec2 kScreen{1280.0f, 720.0f};

TEST(CameraView, ScreenCentreLooksStraightAhead) {
    CameraView camera;
    camera.position = {1.0f, 2.0f, 3.0f};
    camera.rotation = glm::quat(glm::radians(glm::vec3(30.0f, 45.0f, 0.0f)));
    const Ray ray = camera.ScreenPointToRay(kScreen * 0.5f, kScreen);
    EXPECT_EQ(ray.origin, camera.position);
    // The dot product is 1 only if the directions match and their lengths multiply to 1, so a ray
    // direction of the wrong length fails too.
    EXPECT_NEAR(glm::dot(ray.direction, camera.Forward()), 1.0f, 1e-5f);
}

TEST(CameraView, ScreenEdgesFollowTheFieldOfViewAndPixelsGrowDownwards) {
    CameraView camera;
    camera.fieldOfView = 90.0f;
    const Ray top = camera.ScreenPointToRay({640.0f, 0.0f}, kScreen);
    // fieldOfView is the full vertical angle in degrees, so the top row lies half of it, 45, above
    // the middle. The camera is unrotated, so atan2 of y and z reads that angle directly.
    EXPECT_NEAR(glm::degrees(std::atan2(top.direction.y, top.direction.z)), 45.0f, 1e-3f);
    const Ray right = camera.ScreenPointToRay({1280.0f, 360.0f}, kScreen);
    EXPECT_GT(right.direction.x, 0.0f); // +x is screen right
    const Ray bottom = camera.ScreenPointToRay({640.0f, 720.0f}, kScreen);
    EXPECT_LT(bottom.direction.y, 0.0f);
}

TEST(CameraView, RayThroughAPixelProjectsBackOntoThatPixel) {
    CameraView camera;
    camera.position = {0.0f, 6.0f, -8.0f};
    camera.rotation = glm::quat(glm::radians(glm::vec3(35.0f, -20.0f, 0.0f)));
    camera.fieldOfView = 40.0f;
    for (const glm::vec2 pixel : {glm::vec2{0, 0}, glm::vec2{100, 650}, glm::vec2{1279, 719},
                                  glm::vec2{640, 360}, glm::vec2{900, 20}}) {
        const Ray ray = camera.ScreenPointToRay(pixel, kScreen);
        // The distance of 7.5 is arbitrary, because points along one ray share a pixel.
        const glm::vec3 onScreen =
            camera.WorldToScreenPoint(ray.origin + ray.direction * 7.5f, kScreen);
        EXPECT_NEAR(onScreen.x, pixel.x, 1e-2f);
        EXPECT_NEAR(onScreen.y, pixel.y, 1e-2f);
        EXPECT_GT(onScreen.z, 0.0f);
    }
}

TEST(CameraView, PointsBehindTheCameraHaveNegativeDepth) {
    CameraView camera;
    EXPECT_LT(camera.WorldToScreenPoint({0.0f, 0.0f, -5.0f}, kScreen).z, 0.0f);
}

TEST(CameraView, MatricesAgreeWithTheRay) {
    CameraView camera;
    camera.position = {2.0f, 3.0f, -4.0f};
    camera.rotation = glm::quat(glm::radians(glm::vec3(20.0f, 10.0f, 0.0f)));
    const glm::vec2 pixel{300.0f, 500.0f};
    const Ray ray = camera.ScreenPointToRay(pixel, kScreen);
    const glm::vec4 clip = camera.ProjectionMatrix(kScreen.x / kScreen.y) * camera.ViewMatrix() *
                           glm::vec4(ray.origin + ray.direction * 5.0f, 1);
    // Dividing by w gives coordinates from -1 to 1 with y upwards, hence the flipped y below.
    // Pixel (300, 500) corresponds to about (-0.531, -0.389).
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    EXPECT_NEAR((ndc.x + 1.0f) * 0.5f * kScreen.x, pixel.x, 1e-2f);
    EXPECT_NEAR((1.0f - ndc.y) * 0.5f * kScreen.y, pixel.y, 1e-2f);
}

// A camera that must show a 4:3 screen's width: a wider screen keeps the vertical angle, a
// narrower one (a phone held upright) opens up until the same side-to-side points are at its
// edges, and the ray, the screen point and the matrices agree on every screen.
TEST(CameraView, ANarrowScreenStillSeesTheNarrowestAspectsWidth) {
    CameraView camera;
    camera.fieldOfView = 40.0f;
    camera.narrowestAspect = 4.0f / 3.0f;
    // Half the width seen one unit ahead at 4:3: about 0.364 * 4 / 3 = 0.485. Narrower screens
    // keep this width, so their half height is 0.485 divided by their own aspect; 390 by 844 gives
    // about 1.05.
    const float halfWidthSlope = std::tan(glm::radians(20.0f)) * 4.0f / 3.0f;
    struct Case {
        glm::vec2 screen;
        float halfHeightSlope; // how far the top edge lies above the middle, a metre ahead
    };
    const Case cases[] = {
        {{1280, 720}, std::tan(glm::radians(20.0f))},
        {{800, 600}, std::tan(glm::radians(20.0f))},
        {{390, 844}, halfWidthSlope * 844.0f / 390.0f},
        {{600, 800}, halfWidthSlope * 800.0f / 600.0f},
    };
    for (const Case& testCase : cases) {
        const glm::vec2 screen = testCase.screen;
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        const Ray top = camera.ScreenPointToRay({screen.x / 2, 0.0f}, screen);
        EXPECT_NEAR(top.direction.y / top.direction.z, testCase.halfHeightSlope, 1e-4f);
        // A point at the 4:3 screen's right edge stays on a narrow screen.
        if (screen.x / screen.y < camera.narrowestAspect) {
            // On 1280 by 720 this point would land near x = 1120, well inside the edge, so the
            // check holds for narrow screens only.
            const glm::vec3 edge = camera.WorldToScreenPoint({halfWidthSlope, 0.0f, 1.0f}, screen);
            EXPECT_NEAR(edge.x, screen.x, 1e-2f);
        }
        const glm::vec2 pixel{screen.x * 0.2f, screen.y * 0.9f};
        const Ray ray = camera.ScreenPointToRay(pixel, screen);
        const glm::vec3 world = ray.origin + ray.direction * 5.0f;
        const glm::vec3 back = camera.WorldToScreenPoint(world, screen);
        EXPECT_NEAR(back.x, pixel.x, 1e-2f);
        EXPECT_NEAR(back.y, pixel.y, 1e-2f);
        const glm::vec4 clip = camera.ProjectionMatrix(screen.x / screen.y) * camera.ViewMatrix() *
                               glm::vec4(world, 1);
        EXPECT_NEAR((1.0f - clip.y / clip.w) * 0.5f * screen.y, pixel.y, 1e-2f);
    }
}

} // namespace
} // namespace qelmo
