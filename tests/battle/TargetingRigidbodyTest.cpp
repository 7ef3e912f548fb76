// The straight-line mover asked to go nowhere: whatever it was doing before, it is then not
// moving, so nothing carries on toward an old end point.
#include "battle/scene/TargetingRigidbody.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/physics/RigidBody.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

TEST(TargetingRigidbodyTest, AMoveToNowhereLeavesTheMoverStill) {
    struct Case {
        const char* name;
        glm::vec3 target; // relative to where the mover stands
        float speed;
    };
    const Case cases[] = {{"to its own position", {0, 0, 0}, 3}, {"at speed 0", {0, 0, 5}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPlatform platform;
        Engine engine{platform};
        GameObject& object = engine.GetWorld().CreateObject("Mover");
        object.AddComponent<RigidBody>();
        auto& mover = object.AddComponent<TargetingRigidbody>();
        engine.RunFrames(1);
        mover.StartMove({10, 0, 0}, 2);
        ASSERT_TRUE(mover.IsMoving());

        mover.StartMove(object.GetTransform().Position() + c.target, c.speed);
        EXPECT_FALSE(mover.IsMoving());
        const glm::vec3 before = object.GetTransform().Position();
        engine.RunFrames(30);
        EXPECT_EQ(object.GetTransform().Position(), before) << "it kept the old heading";
    }
}

} // namespace
} // namespace qelmo
