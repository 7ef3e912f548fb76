/*
 * Casts rays into a small fixed scene and checks which collider is hit first, at what distance,
 * and which colliders are passed over. RaycastField builds the scene anew for each test and Cast
 * sends a ray through the Physics of its World. The table of rays covers the geometry, and the two
 * tests after it change the objects and cast again. No test here steps the world, so a cast has to
 * see each change at once.
 */
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>

namespace qelmo {
namespace {

// A field of three colliders along +z, cast at from the origin:
//   "sphere"  radius 1 at z = 5
//   "capsule" radius 0.5, height 4, lying along x, at z = 10 (its core runs from x -1.5 to 1.5)
//   "box"     2 x 2 x 2, turned 45 degrees about y, at z = 15
class RaycastField : public ::testing::Test {
protected:
    RaycastField() {
        GameObject& sphere = world.CreateObject("sphere");
        sphere.GetTransform().SetPosition({0, 0, 5});
        sphere.AddComponent<SphereCollider>().radius = 1;

        GameObject& capsule = world.CreateObject("capsule");
        capsule.GetTransform().SetPosition({0, 0, 10});
        auto& capsuleShape = capsule.AddComponent<CapsuleCollider>();
        capsuleShape.radius = 0.5f;
        capsuleShape.height = 4;
        capsuleShape.direction = CapsuleCollider::Axis::X;

        GameObject& box = world.CreateObject("box");
        box.GetTransform().SetPosition({0, 0, 15});
        box.GetTransform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
        box.AddComponent<BoxCollider>().size = {2, 2, 2};
    }

    std::optional<RaycastHit> Cast(glm::vec3 origin, glm::vec3 direction,
                                   float maxDistance = 1e30f) {
        return Physics::Of(world).Raycast({origin, direction}, maxDistance);
    }

    World world;
};

struct RayCase {
    const char* what;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    const char* hitName; // nullptr: no hit
    float distance;
};

// Adds the parameter to the existing fixture through WithParamInterface; TestWithParam would bring
// in a second ::testing::Test base beside the one RaycastField already has.
class RaycastCases : public RaycastField, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCases, ReturnsTheNearestHit) {
    const RayCase& ray = GetParam();
    auto hit = Cast(ray.origin, ray.direction, ray.maxDistance);
    // For a miss, the distance in the case is not looked at, and the return keeps the checks below
    // from reading an empty hit.
    if (!ray.hitName) {
        EXPECT_FALSE(hit) << ray.what << " hit " << hit->collider->GetGameObject().Name();
        return;
    }
    ASSERT_TRUE(hit) << ray.what;
    EXPECT_EQ(hit->collider->GetGameObject().Name(), ray.hitName) << ray.what;
    EXPECT_NEAR(hit->distance, ray.distance, 1e-3) << ray.what;
    // The normal has to be of unit length whatever the length of the ray's direction.
    EXPECT_NEAR(glm::length(hit->normal), 1, 1e-4) << ray.what;
}

const float kBoxCorner = 15 - std::sqrt(2.0f); // the turned box shows a corner to the ray

// Distances are in world units from the ray's origin, so direction (0, 0, 7) still gives 5 - 1 =
// 4. At x = 1.2 the ray clears the sphere but meets the capsule's straight part at 10 - 0.5 = 9.5.
// At x = 1.8 it is 0.3 past the core's end, so the cap lies sqrt(0.25 - 0.09) = 0.4 in front of z
// = 10, giving 9.6. The box case starts at z = 7, behind the sphere, and y = 0.8 lies over the
// capsule but under the box's top at 1.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastCases,
    ::testing::Values(
        RayCase{"straight on, the sphere is nearest", {0, 0, 0}, {0, 0, 1}, 1e30f, "sphere", 4},
        RayCase{"a direction need not be unit", {0, 0, 0}, {0, 0, 7}, 1e30f, "sphere", 4},
        RayCase{"past the sphere's edge to the capsule",
                {1.2f, 0, 0},
                {0, 0, 1},
                1e30f,
                "capsule",
                9.5f},
        RayCase{"the capsule's rounded end", {1.8f, 0, 0}, {0, 0, 1}, 1e30f, "capsule", 9.6f},
        RayCase{"above the capsule to the box corner",
                {0, 0.8f, 7},
                {0, 0, 1},
                1e30f,
                "box",
                kBoxCorner - 7},
        RayCase{"too short to reach", {0, 0, 0}, {0, 0, 1}, 3.9f, nullptr, 0},
        RayCase{"pointing away", {0, 0, 0}, {0, 0, -1}, 1e30f, nullptr, 0},
        RayCase{
            "from inside the sphere it is not hit", {0, 0, 5}, {0, 0, 1}, 1e30f, "capsule", 4.5f},
        RayCase{"beside everything", {5, 0, 0}, {0, 0, 1}, 1e30f, nullptr, 0},
        RayCase{"no direction at all", {0, 0, 0}, {0, 0, 0}, 1e30f, nullptr, 0}));

TEST_F(RaycastField, ScaleAndRotationOfTheObjectShapeTheCollider) {
    GameObject& sphere = *world.Find("sphere");
    sphere.GetTransform().SetLocalScale({3, 1, 1}); // the largest axis sets the radius
    // The radius becomes 3 in all directions, also along the ray, where the scale is 1: 5 - 3 = 2.
    auto hit = Cast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2, 1e-4);

    // Standing the capsule up makes it 0.5 wide across x: a ray at x = 1.2 now misses it.
    world.Find("capsule")->GetTransform().SetRotation(
        glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    // The scale has to go back first, or the sphere of radius 3 would stop the ray at x = 1.2. The
    // turned box reaches sqrt(2), about 1.41, along x, so the ray still finds it.
    sphere.GetTransform().SetLocalScale({1, 1, 1});
    auto offside = Cast({1.2f, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(offside);
    EXPECT_EQ(offside->collider->GetGameObject().Name(), "box");
}

TEST_F(RaycastField, DisabledInactiveDestroyedAndOptionallyTriggerCollidersAreNotHit) {
    // Gives a name for a miss too, so a failed check prints what was hit instead of reading an
    // empty result.
    auto nearest = [&] {
        auto hit = Cast({0, 0, 0}, {0, 0, 1});
        return hit ? hit->collider->GetGameObject().Name() : std::string("nothing");
    };
    auto& sphere = *world.Find("sphere")->GetComponent<SphereCollider>();
    sphere.SetEnabled(false);
    EXPECT_EQ(nearest(), "capsule");
    sphere.SetEnabled(true);
    sphere.isTrigger = true;
    EXPECT_EQ(nearest(), "sphere") << "triggers are hit unless asked otherwise";
    // The last argument leaves triggers out, so the ray goes through the sphere to the capsule.
    EXPECT_EQ(Physics::Of(world).Raycast({{0, 0, 0}, {0, 0, 1}}, 100, false)->collider,
              world.Find("capsule")->GetComponent<CapsuleCollider>());
    world.Find("capsule")->SetActive(false);
    // Destroy must hide the collider from rays right away, as no step follows to clean it up.
    world.Find("sphere")->Destroy();
    EXPECT_EQ(nearest(), "box");
}

} // namespace
} // namespace qelmo
