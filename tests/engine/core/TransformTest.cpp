/*
 * Checks the geometry of Transform: looking at a target, world and local placement along a chain
 * of parents, and Euler angles in degrees. Expected values are worked out apart from the code
 * under test, by hand or with glm, and compared within a tolerance. The conventions that show are
 * forward along +z, up along +y, and yaw about y applied last.
 */
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <vector>

namespace qelmo {
namespace {

// Compares by component with an absolute tolerance of 1e-4, since sines, cosines and matrix
// inverses leave small float errors. The label tells which comparison failed.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

struct LookCase {
    // An offset from the eye and not a world position; the test adds the eye's position to it.
    glm::vec3 target;
    glm::vec3 forward;
};

class TransformLookAt : public ::testing::TestWithParam<LookCase> {};

TEST_P(TransformLookAt, ForwardPointsAtTheTargetWithUpKeptUp) {
    World world;
    Transform& transform = world.CreateObject("eye").GetTransform();
    // A position away from the origin makes a mix-up of target point and direction show.
    transform.SetPosition({1, 2, 3});
    transform.LookAt(glm::vec3(1, 2, 3) + GetParam().target);
    ExpectNear(transform.Forward(), GetParam().forward, "forward");
    // Looking straight up leaves no way to keep up pointing up, and the cross product below would
    // be zero, so that case checks forward alone.
    if (std::abs(GetParam().forward.y) < 0.5f) {
        EXPECT_GT(transform.Up().y, 0.99f);
        // Right is up cross forward: for forward +z, y cross z gives +x.
        ExpectNear(transform.Right(), glm::cross(glm::vec3(0, 1, 0), GetParam().forward), "right");
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, TransformLookAt,
                         ::testing::Values(LookCase{{0, 0, 5}, {0, 0, 1}},
                                           LookCase{{0, 0, -5}, {0, 0, -1}},
                                           LookCase{{3, 0, 0}, {1, 0, 0}},
                                           LookCase{{-3, 0, 0}, {-1, 0, 0}},
                                           LookCase{{0, 4, 0}, {0, 1, 0}}));

TEST(Transform, WorldPlacementUnderATurnedScaledParentRoundTrips) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    parent.GetTransform().SetLocalScale({2, 2, 2});

    child.GetTransform().SetLocalPosition({1, 0, 0});
    // Turning +x by 90 degrees about y gives -z; the parent's scale doubles the offset.
    ExpectNear(child.GetTransform().Position(), {10, 0, -2}, "local to world");

    // Going back through the parent, the offset (-6, 5, 6) is turned back to (-6, 5, -6) and
    // halved, so the local position becomes (-3, 2.5, -3).
    child.GetTransform().SetPosition({4, 5, 6});
    ExpectNear(child.GetTransform().Position(), {4, 5, 6}, "world set and read back");
    ExpectNear(parent.GetTransform().InverseTransformPoint({4, 5, 6}),
               child.GetTransform().LocalPosition(), "inverse");

    glm::quat wanted = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
    // Sets a world rotation, so the parent's 90 degree turn has to be taken out of the child's
    // local one; otherwise forward would be turned by both.
    child.GetTransform().SetRotation(wanted);
    ExpectNear(child.GetTransform().Forward(), wanted * glm::vec3(0, 0, 1), "world rotation");
}

// World matrices are kept between reads; each change anywhere up the chain must still show
// at once in the child, through the same reads physics makes.
TEST(Transform, WorldPlacementFollowsEveryChangeUpTheChain) {
    World world;
    GameObject& grand = world.CreateObject("grand");
    GameObject& parent = world.CreateObject("parent", &grand);
    GameObject& child = world.CreateObject("child", &parent);
    GameObject& elsewhere = world.CreateObject("elsewhere");
    // Placed away from the origin, so hanging the child here visibly changes its world position.
    elsewhere.GetTransform().SetPosition({0, -7, 0});
    child.GetTransform().SetLocalPosition({1, 0, 0});

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes run in this order and add up, each starting from the placement the previous one
    // left. They cover local and world setters, two levels of parents, and a change of parent
    // followed by a move of the new one.
    const std::vector<Change> changes{
        {"grand moves",
         [&] {
             grand.GetTransform().SetLocalPosition({5, 0, 0});
         }},
        {"grand turns",
         [&] {
             grand.GetTransform().SetLocalEulerAngles({0, 90, 0});
         }},
        {"parent grows",
         [&] {
             parent.GetTransform().SetLocalScale({3, 3, 3});
         }},
        {"parent placed in the world",
         [&] {
             parent.GetTransform().SetPosition({0, 2, 0});
         }},
        {"parent turned in the world",
         [&] {
             parent.GetTransform().SetRotation(
                 glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0)));
         }},
        {"child rehung elsewhere", [&] { child.SetParent(&elsewhere, false); }},
        {"new parent moves",
         [&] {
             elsewhere.GetTransform().SetLocalPosition({0, 9, 1});
         }},
    };
    // Off the origin, so that rotation and scale affect the inverse as well as translation.
    const glm::vec3 point{0, 1, 2};
    for (const Change& change : changes) {
        // Read first, so a kept matrix exists to go stale.
        (void)child.GetTransform().Position();
        (void)child.GetTransform().InverseTransformPoint(point);
        change.apply();
        // Rebuilds the world matrix from local matrices alone, which gives a reference that does
        // not rely on any kept world matrix.
        glm::mat4 expected(1.0f);
        std::vector<const Transform*> chain;
        for (const Transform* t = &child.GetTransform(); t; t = t->Parent()) {
            // Walking up yields the child first; inserting at the front puts the root first, as
            // the product needs. After the rehang the walk follows the new parent.
            chain.insert(chain.begin(), t);
        }
        for (const Transform* t : chain) {
            // Parent on the left, child on the right: a point passes through the child's matrix
            // first.
            expected = expected * t->LocalMatrix();
        }
        // Column 3 of the matrix holds the translation, which is the world position.
        ExpectNear(child.GetTransform().Position(), glm::vec3(expected[3]), change.what);
        ExpectNear(child.GetTransform().InverseTransformPoint(point),
                   glm::vec3(glm::inverse(expected) * glm::vec4(point, 1.0f)), change.what);
    }
}

struct EulerCase {
    glm::vec3 degrees;
    // What the getter should return; it may differ from the input where two sets of angles
    // describe the same turn.
    glm::vec3 readBack;
};

class TransformEuler : public ::testing::TestWithParam<EulerCase> {};

TEST_P(TransformEuler, AnglesInDegreesApplyYawLastAndReadBack) {
    const EulerCase& angles = GetParam();
    // Made without a world or an object, since local angles need neither.
    Transform transform;
    transform.SetLocalEulerAngles(angles.degrees);
    ExpectNear(transform.LocalEulerAngles(), angles.readBack, "read back");
    glm::vec3 radians = glm::radians(angles.degrees);
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    glm::quat expected = glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) *
                         glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
                         glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    ExpectNear(transform.Forward(), expected * glm::vec3(0, 0, 1), "forward");
    ExpectNear(transform.Up(), expected * glm::vec3(0, 1, 0), "up");
}

// A yaw of 270 reads back as -90, the same turn within half a circle, while 135 and -170 stay as
// they are. At a pitch of 90, yaw and roll turn about the same axis, so the angles are no longer
// unique; there the whole turn is read back as yaw.
INSTANTIATE_TEST_SUITE_P(Angles, TransformEuler,
                         ::testing::Values(EulerCase{{0, 90, 0}, {0, 90, 0}},
                                           EulerCase{{0, 135, 0}, {0, 135, 0}},
                                           EulerCase{{0, 270, 0}, {0, -90, 0}},
                                           EulerCase{{0, -170, 0}, {0, -170, 0}},
                                           EulerCase{{20, 100, 0}, {20, 100, 0}},
                                           EulerCase{{-30, 45, 10}, {-30, 45, 10}},
                                           EulerCase{{90, 30, 0}, {90, 30, 0}}));

TEST(Transform, StepwiseYawKeepsTurningPastAQuarter) {
    Transform transform;
    for (int step = 0; step < 8; ++step) {
        // Feeds the read-back angles into the next step, as turning code would. Were yaw read back
        // within a quarter turn, 105 would return as 75 and the turn would never pass 90; eight
        // steps of 15 must reach 120.
        transform.SetLocalEulerAngles(transform.LocalEulerAngles() + glm::vec3(0, 15, 0));
    }
    EXPECT_NEAR(transform.LocalEulerAngles().y, 120, 1e-3);
}

} // namespace
} // namespace qelmo
