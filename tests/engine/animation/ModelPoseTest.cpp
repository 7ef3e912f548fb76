/*
 * Checks the step from a look and a bone pose to matrices, with no animation or time involved.
 * BoneMatrices gives one matrix per bone, indexed by the ModelBone value, and PartMatrices places
 * the figure's parts on those bones. A default BonePose is the rest pose, which the tests use as
 * their reference. Two small tests cover the clip lengths and bone names that the look relies on.
 */
#include "engine/animation/ModelPose.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_access.hpp>

namespace qelmo {
namespace {

// GLM stores matrices by column, and the fourth column holds the translation.
glm::vec3 Origin(const glm::mat4& matrix) {
    return glm::vec3(glm::column(matrix, 3));
}

ModelLook DefaultLook() {
    ModelLook look;
    look.parts = DefaultModelParts();
    return look;
}

TEST(ModelPose, RestPoseHangsEveryBoneAtItsPivot) {
    const ModelLook look = DefaultLook();
    const auto bones = BoneMatrices(look, BonePose{});
    const glm::vec3 head = Origin(bones[static_cast<std::size_t>(ModelBone::Head)]);
    EXPECT_NEAR(head.y, RestPivot(ModelBone::Head).y, 1e-5f);
    // The weapon hangs from the right hand, below the right shoulder.
    const glm::vec3 weapon = Origin(bones[static_cast<std::size_t>(ModelBone::Weapon)]);
    const glm::vec3 shoulder = RestPivot(ModelBone::ArmRight);
    EXPECT_NEAR(weapon.x, shoulder.x, 1e-5f);
    EXPECT_LT(weapon.y, shoulder.y);
}

TEST(ModelPose, RaisingTheArmCarriesTheWeaponWithIt) {
    const ModelLook look = DefaultLook();
    BonePose raised;
    raised[ModelBone::ArmRight].rotation.x = -180.0f; // straight up over the head
    const auto rest = BoneMatrices(look, BonePose{});
    const auto up = BoneMatrices(look, raised);
    const auto weapon = static_cast<std::size_t>(ModelBone::Weapon);
    // The weapon's own bone is not touched. It moves from below the shoulder to above it only
    // because its matrix is built on top of the arm's.
    EXPECT_GT(Origin(up[weapon]).y, RestPivot(ModelBone::ArmRight).y);
    EXPECT_LT(Origin(rest[weapon]).y, RestPivot(ModelBone::ArmRight).y);
}

// The rest pivots belong to a figure 1.8 m tall, and the skeleton is stretched by height / 1.8 *
// scale. A height of 3.6 or a scale of 2 doubles the head's position, while 0.9 with scale 2 gives
// 0.5 * 2 = 1 and leaves it unchanged.
TEST(ModelPose, HeightAndScaleStretchTheSkeleton) {
    struct Case {
        float height;
        float scale;
        float headY; // metres above the ground
    };
    const float restHead = RestPivot(ModelBone::Head).y;
    for (const Case& c : {Case{1.8f, 1.0f, restHead}, Case{3.6f, 1.0f, restHead * 2.0f},
                          Case{1.8f, 2.0f, restHead * 2.0f}, Case{0.9f, 2.0f, restHead}}) {
        ModelLook look = DefaultLook();
        look.height = c.height;
        look.scale = c.scale;
        const auto bones = BoneMatrices(look, BonePose{});
        EXPECT_NEAR(Origin(bones[static_cast<std::size_t>(ModelBone::Head)]).y, c.headY, 1e-4f)
            << "height " << c.height << " scale " << c.scale;
    }
}

TEST(ModelPose, PartsSitAtTheirOffsetFromTheirBone) {
    ModelLook look;
    look.parts = {{"hat",
                   PrimitiveShape::Cone,
                   ModelBone::Head,
                   {0.0f, 0.3f, 0.0f},
                   {},
                   glm::vec3(0.3f),
                   {1, 0, 0, 1},
                   0.0f}};
    const auto parts = PartMatrices(look, look.parts, BonePose{});
    ASSERT_EQ(parts.size(), 1u);
    // With the head unrotated and the figure at its default size, the part's offset simply adds
    // 0.3 to the pivot's height.
    EXPECT_NEAR(Origin(parts[0]).y, RestPivot(ModelBone::Head).y + 0.3f, 1e-5f);
}

TEST(ModelLook, ClipLengthsComeFromTheLookWithOneSecondForUnlistedClips) {
    ModelLook look;
    look.clips = {{"atk1", 0.7f}};
    EXPECT_FLOAT_EQ(look.ClipLengthOf("atk1"), 0.7f);
    // A clip that is not listed is no error, so a misspelt name shows up only as a wrong duration.
    EXPECT_FLOAT_EQ(look.ClipLengthOf("die1"), 1.0f);
}

TEST(ModelBone, NamesParseExactly) {
    EXPECT_EQ(ParseModelBone("ArmLeft"), ModelBone::ArmLeft);
    EXPECT_EQ(ParseModelBone("Weapon"), ModelBone::Weapon);
    // Matching is case-sensitive, and an unknown or empty name gives no value instead of falling
    // back to some bone.
    EXPECT_FALSE(ParseModelBone("armleft").has_value());
    EXPECT_FALSE(ParseModelBone("").has_value());
}

} // namespace
} // namespace qelmo
