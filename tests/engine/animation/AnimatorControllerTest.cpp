#include "engine/animation/AnimatorController.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

TEST(AnimatorController, UnwrittenParametersReadAsOffOrZero) {
    const AnimatorController controller;
    EXPECT_FALSE(controller.GetBool("IsDead"));
    EXPECT_EQ(controller.GetFloat("Speed"), 0.0f);
    EXPECT_EQ(controller.GetInteger("ActionState"), 0);
    EXPECT_FALSE(controller.IsTriggerSet("Hurt"));
}

TEST(AnimatorController, KindsOfOneNameDoNotOverwriteEachOther) {
    AnimatorController controller;
    controller.SetFloat("Speed", 2.5f);
    controller.SetInteger("Speed", 3);
    controller.SetBool("Speed", true);
    EXPECT_EQ(controller.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(controller.GetInteger("Speed"), 3);
    EXPECT_TRUE(controller.GetBool("Speed"));
}

TEST(AnimatorController, TriggerIsUsedOnceAndCanBeResetBeforeUse) {
    AnimatorController controller;
    controller.SetTrigger("Hurt");
    EXPECT_TRUE(controller.ConsumeTrigger("Hurt"));
    EXPECT_FALSE(controller.ConsumeTrigger("Hurt"));

    // The battle resets and then sets the trigger for every hit: that must still fire.
    controller.ResetTrigger("Hurt");
    controller.SetTrigger("Hurt");
    EXPECT_TRUE(controller.IsTriggerSet("Hurt"));
    controller.ResetTrigger("Hurt");
    EXPECT_FALSE(controller.ConsumeTrigger("Hurt"));
}

// The animator reads by handle what game code writes by name, whichever comes first, and
// among other parameters added later.
TEST(AnimatorController, HandlesReadWhatNamesWrite) {
    AnimatorController controller;
    controller.SetFloat("Speed", 1.5f);
    const auto speed = controller.ParameterOf("Speed");
    const auto hurt = controller.ParameterOf("Hurt");
    EXPECT_FALSE(controller.GetBool(hurt)); // named before it was ever written
    EXPECT_FALSE(controller.IsTriggerSet("Hurt"));

    for (const char* other : {"IsDead", "DoAction", "ActionState", "Extra"}) {
        controller.SetBool(other, true);
    }
    controller.SetInteger("Speed", 4);
    controller.SetTrigger("Hurt");
    EXPECT_EQ(controller.GetFloat(speed), 1.5f);
    EXPECT_EQ(controller.GetInteger(speed), 4);
    EXPECT_EQ(controller.ParameterOf("Speed").index, speed.index);
    EXPECT_TRUE(controller.ConsumeTrigger(hurt));
    EXPECT_FALSE(controller.IsTriggerSet("Hurt"));
    EXPECT_FALSE(controller.ConsumeTrigger(hurt));
}

} // namespace
} // namespace qelmo
