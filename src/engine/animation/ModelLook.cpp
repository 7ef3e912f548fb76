/*
 * Looks up clip lengths and builds the default figure. The figure is plain data: each part names
 * its bone and gives a position from that bone's pivot. Poses can therefore move the parts without
 * any change to this list.
 */
#include "engine/animation/ModelLook.hpp"

namespace qelmo {

float ModelLook::ClipLengthOf(std::string_view clipName) const {
    // With a name listed twice the first entry decides; names match exactly, case included.
    for (const AnimationClip& clip : clips) {
        if (clip.name == clipName) {
            return clip.length;
        }
    }
    return 1.0f;
}

std::vector<ModelPartLook> DefaultModelParts(glm::vec4 color) {
    const glm::vec4 skin{0.93f, 0.78f, 0.64f, 1.0f};
    // Only the colour is darkened and alpha stays: a channel of 0.5 becomes 0.3.
    const glm::vec4 dark = glm::vec4(glm::vec3(color) * 0.6f, color.a);
    const glm::vec4 steel{0.8f, 0.82f, 0.86f, 1.0f};
    using S = PrimitiveShape;
    using B = ModelBone;
    // Positions add to the rest pivots: the head sits at 1.5 + 0.14 = 1.64 m, the arms at 1.4 -
    // 0.3 = 1.1 m.
    return {
        {"torso", S::Capsule, B::Body, {0.0f, 1.12f, 0.0f}, {}, {0.5f, 0.72f, 0.34f}, color, 0},
        {"hips", S::Box, B::Body, {0.0f, 0.86f, 0.0f}, {}, {0.42f, 0.16f, 0.28f}, dark, 0},
        {"head", S::Sphere, B::Head, {0.0f, 0.14f, 0.0f}, {}, {0.3f, 0.32f, 0.3f}, skin, 0},
        {"armLeft",
         S::Capsule,
         B::ArmLeft,
         {0.0f, -0.3f, 0.0f},
         {},
         {0.14f, 0.66f, 0.14f},
         color,
         0},
        {"armRight",
         S::Capsule,
         B::ArmRight,
         {0.0f, -0.3f, 0.0f},
         {},
         {0.14f, 0.66f, 0.14f},
         color,
         0},
        {"legLeft",
         S::Capsule,
         B::LegLeft,
         {0.0f, -0.42f, 0.0f},
         {},
         {0.18f, 0.86f, 0.18f},
         dark,
         0},
        {"legRight",
         S::Capsule,
         B::LegRight,
         {0.0f, -0.42f, 0.0f},
         {},
         {0.18f, 0.86f, 0.18f},
         dark,
         0},
        {"blade", S::Box, B::Weapon, {0.0f, 0.0f, 0.4f}, {}, {0.05f, 0.08f, 0.8f}, steel, 0.1f},
    };
}

} // namespace qelmo
