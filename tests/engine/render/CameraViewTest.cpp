/*
 * Checks that CameraView turns pixels into world rays and world points into pixels consistently.
 * The camera looks along +z when not rotated, with +x to the right and +y up, while pixels start
 * at the top left and grow downwards. The tests compare both directions with each other, and then
 * with the view and projection matrices, so a sign changed in just one of them shows up.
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
    // The dot product of two unit vectors reaches 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(ray.direction, camera.Forward()), 1.0f, 1e-5f);
}

TEST(CameraView, ScreenEdgesFollowTheFieldOfViewAndPixelsGrowDownwards) {
    CameraView camera;
    camera.fieldOfView = 90.0f;
    const Ray top = camera.ScreenPointToRay({640.0f, 0.0f}, kScreen);
    // The field of view is the full vertical angle, so the middle of the top edge lies 90 / 2 = 45
    // degrees above straight ahead.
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
    // Dividing by w gives coordinates from -1 to 1 across the screen. Their y grows upwards, hence
    // the 1 - y below: pixel (300, 500) corresponds to about (-0.53, -0.39).
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    EXPECT_NEAR((ndc.x + 1.0f) * 0.5f * kScreen.x, pixel.x, 1e-2f);
    EXPECT_NEAR((1.0f - ndc.y) * 0.5f * kScreen.y, pixel.y, 1e-2f);
}

} // namespace
} // namespace qelmo
