/*
 * Turns a pose into matrices in two stages: bones from the root out, then parts on their bones.
 * The look's scale enters once, at Root, and reaches everything else through the parent matrices.
 * The look's height only lengthens the rest pivots, not the pose's offsets or the parts'
 * positions.
 */
#include "engine/animation/ModelPose.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qelmo {

namespace {

glm::mat4 RotationOf(glm::vec3 eulerDegrees) {
    return glm::mat4_cast(glm::quat(glm::radians(eulerDegrees)));
}

} // namespace

std::array<glm::mat4, kModelBoneCount> BoneMatrices(const ModelLook& look, const BonePose& pose) {
    std::array<glm::mat4, kModelBoneCount> matrices{};
    const float stretch = look.scale * look.height / kModelRestHeight;
    // Bones are listed parents first, so one pass in order resolves every chain.
    for (std::size_t i = 0; i < kModelBoneCount; ++i) {
        const auto bone = static_cast<ModelBone>(i);
        const BoneMotion& motion = pose[bone];
        const glm::mat4 parent = bone == ModelBone::Root
                                     ? glm::scale(glm::mat4(1.0f), glm::vec3(look.scale))
                                     : matrices[static_cast<std::size_t>(ParentOf(bone))];
        // The scale is divided out again because Root's matrix already carries it. With scale 2
        // and height 0.9, Head's 1.5 becomes 0.75 here and 1.5 in model space.
        const glm::vec3 pivot = RestPivot(bone) * (stretch / look.scale) + motion.offset;
        // Translating before rotating makes the bone turn about its own pivot and carry its
        // children along.
        matrices[i] = glm::translate(parent, pivot) * RotationOf(motion.rotation);
    }
    return matrices;
}

std::vector<glm::mat4> PartMatrices(const ModelLook& look, const std::vector<ModelPartLook>& parts,
                                    const BonePose& pose) {
    const auto bones = BoneMatrices(look, pose);
    std::vector<glm::mat4> matrices;
    matrices.reserve(parts.size());
    for (const ModelPartLook& part : parts) {
        const glm::mat4& bone = bones[static_cast<std::size_t>(part.bone)];
        matrices.push_back(glm::translate(bone, part.position) * RotationOf(part.rotation));
    }
    return matrices;
}

} // namespace qelmo
