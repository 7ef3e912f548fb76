// The follow camera taking its yaw from the followed object: the camera must settle behind
// the object whichever way it faces, half-turns and more included.
#include "battle/scene/FollowCamera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessPlatform.hpp"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace qelmo {
namespace {

TEST(FollowCameraTest, TakesTheTargetsYawWhicheverWayItFaces) {
    struct Case {
        float yaw; // degrees the followed object is turned about the up axis
    };
    const Case cases[] = {{0}, {45}, {90}, {120}, {180}, {-135}, {270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        HeadlessPlatform platform;
        Engine engine{platform};
        World& world = engine.GetWorld();
        GameObject& followed = world.CreateObject("Followed");
        followed.GetTransform().SetPosition({2, 0, 3});
        followed.GetTransform().SetRotation(
            glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0)));
        GameObject& cameraObject = world.CreateObject("Camera");
        auto& follow = cameraObject.AddComponent<FollowCamera>();
        follow.target = followed;
        follow.useTargetYRotation = true;
        follow.yRotation = 77; // must be ignored
        follow.zoomDistance = 10;
        follow.damping = 1e6f; // the whole way in one physics step
        engine.RunFrames(3);

        const float radians = glm::radians(c.yaw);
        const glm::vec3 expected =
            glm::vec3(2, 0, 3) - glm::vec3(std::sin(radians), 0, std::cos(radians)) * 10.0f;
        const glm::vec3 actual = cameraObject.GetTransform().Position();
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }
}

} // namespace
} // namespace qelmo
