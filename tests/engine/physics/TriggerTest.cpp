#include "engine/core/TriggerListener.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/RigidBody.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qelmo {
namespace {

constexpr double kFixedFrame = 0.02; // one fixed step per frame

// Writes "enter other" / "exit other" for every trigger report its object receives.
class TriggerLog : public TriggerListener {
public:
    explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}

    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider& other) {
        log_.push_back(GetGameObject().Name() + " " + what + " " + other.GetGameObject().Name());
    }
    std::vector<std::string>& log_;
};

// A sphere of radius 0.5 on a rigid body, moving 0.2 along +x per fixed step from x = 0, and a
// unit trigger box at x = 2: they overlap while the sphere's centre is between 1 and 3.
class Triggers : public ::testing::Test {
protected:
    Triggers()
        : mover(world.CreateObject("mover")), zone(world.CreateObject("zone")),
          body(mover.AddComponent<RigidBody>()) {
        mover.AddComponent<SphereCollider>().radius = 0.5f;
        mover.AddComponent<TriggerLog>(log);
        body.velocity = {10, 0, 0};
        zone.GetTransform().SetPosition({2, 0, 0});
        zone.AddComponent<BoxCollider>().isTrigger = true;
        zone.AddComponent<TriggerLog>(log);
    }

    // Steps until the mover's centre reaches `x`.
    void StepUntilMoverAt(float x) {
        while (mover.GetTransform().Position().x < x - 1e-4f) {
            world.Step(kFixedFrame);
        }
    }

    World world;
    std::vector<std::string> log;
    GameObject& mover;
    GameObject& zone;
    RigidBody& body;
};

TEST_F(Triggers, EnterAndExitAreReportedOnceToBothSides) {
    StepUntilMoverAt(0.8f);
    EXPECT_TRUE(log.empty());
    StepUntilMoverAt(1.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"mover enter zone", "zone enter mover"}));
    StepUntilMoverAt(2.8f);
    EXPECT_EQ(log.size(), 2u) << "staying inside reports nothing";
    StepUntilMoverAt(3.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"mover enter zone", "zone enter mover",
                                             "mover exit zone", "zone exit mover"}));
}

TEST_F(Triggers, NothingIsReportedWithoutATriggerOrWithoutABody) {
    zone.GetComponent<BoxCollider>()->isTrigger = false;
    StepUntilMoverAt(2.0f);
    EXPECT_TRUE(log.empty()) << "two solid colliders only pass through each other";

    zone.GetComponent<BoxCollider>()->isTrigger = true;
    body.isKinematic = true; // still a body: placed by code, overlaps still count
    world.Step(kFixedFrame);
    EXPECT_EQ(log.size(), 2u);

    log.clear();
    world.Destroy(body);
    mover.GetTransform().SetPosition({20, 0, 0});
    world.Step(kFixedFrame);
    mover.GetTransform().SetPosition({2, 0, 0});
    world.Step(kFixedFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"mover exit zone", "zone exit mover"}))
        << "two colliders without a body never meet";
}

TEST_F(Triggers, AColliderThatGoesAwayEndsItsOverlapsQuietly) {
    StepUntilMoverAt(2.0f);
    log.clear();
    zone.Destroy();
    world.Step(kFixedFrame);
    world.Step(kFixedFrame);
    EXPECT_TRUE(log.empty());
}

// Overlaps are only tested while something listens; a listener that joins later hears of the
// overlaps under way at its first step, and one whose partner left while nobody listened hears
// no stale exit.
TEST_F(Triggers, OnlyListenersAreToldAndALateListenerHearsOfOverlapsUnderWay) {
    for (GameObject* object : {&mover, &zone}) {
        world.Destroy(*object->GetComponent<TriggerLog>());
    }
    StepUntilMoverAt(2.0f);
    EXPECT_EQ(world.TriggerListenerCount(), 0u);

    zone.AddComponent<TriggerLog>(log);
    world.Step(kFixedFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter mover"})) << "only a listener is told";

    log.clear();
    world.Destroy(*zone.GetComponent<TriggerLog>());
    StepUntilMoverAt(3.4f);
    zone.AddComponent<TriggerLog>(log);
    world.Step(kFixedFrame);
    EXPECT_TRUE(log.empty()) << "the overlap ended while nobody listened";
}

TEST(RigidBodyMotion, MovesByVelocityOnFixedStepsOnlyAndFreezesWithTimeScaleZero) {
    World world;
    GameObject& ball = world.CreateObject("ball");
    auto& body = ball.AddComponent<RigidBody>();
    body.velocity = {1, 0, 0};
    body.angularVelocity = {0, 90, 0};
    world.Step(0.01); // half a fixed step: nothing moves yet
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().x, 0);
    for (int frame = 0; frame < 99; ++frame) {
        world.Step(0.01);
    }
    EXPECT_NEAR(ball.GetTransform().Position().x, 1, 1e-4);
    EXPECT_NEAR(glm::degrees(glm::angle(ball.GetTransform().Rotation())), 90, 1e-2);

    world.GetTime().SetTimeScale(0);
    world.Step(0.5);
    EXPECT_NEAR(ball.GetTransform().Position().x, 1, 1e-4);

    world.GetTime().SetTimeScale(1);
    body.useGravity = true;
    body.velocity = {};
    world.Step(0.02);
    EXPECT_NEAR(body.velocity.y, -9.81f * 0.02f, 1e-5);
}

// A body at rest under a turned and scaled parent stays exactly where it was put: physics
// steps must not round its place (a timed walk's end point is kept to the bit).
TEST(RigidBodyMotion, ABodyAtRestKeepsItsPlaceToTheBit) {
    World world;
    GameObject& holder = world.CreateObject("holder");
    holder.GetTransform().SetPosition({0.3f, 0, 7.1f});
    holder.GetTransform().SetRotation(glm::angleAxis(glm::radians(33.0f), glm::vec3(0, 1, 0)));
    holder.GetTransform().SetLocalScale({1.7f, 1.7f, 1.7f});
    GameObject& unit = world.CreateObject("unit", &holder);
    unit.AddComponent<RigidBody>();
    unit.GetTransform().SetLocalPosition({0.1f, 0, -2.9f});
    const std::uint64_t version = unit.GetTransform().Version();
    for (int step = 0; step < 50; ++step) {
        world.Step(kFixedFrame);
    }
    EXPECT_EQ(unit.GetTransform().LocalPosition(), glm::vec3(0.1f, 0, -2.9f));
    EXPECT_EQ(unit.GetTransform().Version(), version);
}

// A capsule keeps its world shape between checks; moving it, its parent, or changing its
// settings must each show in the next check.
TEST(CapsuleShape, FollowsItsSettingsAndEveryMoveUpItsChain) {
    World world;
    GameObject& holder = world.CreateObject("holder");
    GameObject& unit = world.CreateObject("unit", &holder);
    auto& capsule = unit.AddComponent<CapsuleCollider>();
    auto ends = [&] {
        const WorldShape shape = capsule.Shape();
        return std::pair{shape.a, shape.b};
    };
    auto expectEnds = [&](glm::vec3 a, glm::vec3 b, const char* what) {
        const auto [gotA, gotB] = ends();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(gotA[axis], a[axis], 1e-4f) << what;
            EXPECT_NEAR(gotB[axis], b[axis], 1e-4f) << what;
        }
    };
    expectEnds({0, -0.5f, 0}, {0, 0.5f, 0}, "at rest");
    unit.GetTransform().SetLocalPosition({1, 0, 0});
    expectEnds({1, -0.5f, 0}, {1, 0.5f, 0}, "unit moved");
    holder.GetTransform().SetLocalPosition({0, 0, 4});
    expectEnds({1, -0.5f, 4}, {1, 0.5f, 4}, "holder moved");
    capsule.height = 3.0f;
    expectEnds({1, -1.0f, 4}, {1, 1.0f, 4}, "taller");
    capsule.direction = CapsuleCollider::Axis::X;
    expectEnds({0, 0, 4}, {2, 0, 4}, "laid along x");
    capsule.center = {0, 1, 0};
    expectEnds({0, 1, 4}, {2, 1, 4}, "raised centre");
    EXPECT_NEAR(capsule.Shape().radius, 0.5f, 1e-6f);
    capsule.radius = 0.25f;
    EXPECT_NEAR(capsule.Shape().radius, 0.25f, 1e-6f);
}

} // namespace
} // namespace qelmo
