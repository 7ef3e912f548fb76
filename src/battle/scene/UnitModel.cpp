/*
 * Copies a content model into the engine's own description of a look and hands that to the engine.
 * The copy is made field by field, so a new field in the content model has no effect until it is
 * copied here too.
 */
#include "battle/scene/UnitModel.hpp"

#include "definitions/ModelData.hpp"
#include "engine/animation/ModelLook.hpp"
#include "engine/animation/ModelRenderer.hpp"

namespace qelmo {

namespace {

glm::vec3 ToVec3(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

} // namespace

void AddUnitModel(GameObject& object, const ModelData& model) {
    ModelLook look;
    look.id = model.id;
    // Only Legacy is tested for; whatever other style the content names becomes Animator.
    look.animationStyle = model.animationStyle == ModelAnimationStyle::Legacy
                              ? AnimationStyle::Legacy
                              : AnimationStyle::Animator;
    look.scale = model.scale;
    look.height = model.height;
    for (const ModelPart& part : model.parts) {
        ModelPartLook engineSide;
        engineSide.name = part.name;
        // Shapes and bones are listed in the same order on both sides.
        engineSide.shape = static_cast<PrimitiveShape>(part.shape);
        // The cast carries over the number, not the name: a value inserted in the middle of one
        // enumeration must go in the same place in the other.
        engineSide.bone = static_cast<ModelBone>(part.bone);
        engineSide.position = ToVec3(part.position);
        engineSide.rotation = ToVec3(part.rotation);
        engineSide.size = ToVec3(part.size);
        engineSide.color = {part.color.r, part.color.g, part.color.b, part.color.a};
        engineSide.emissive = part.emissive;
        look.parts.push_back(std::move(engineSide));
    }
    // Checked after the loop, so clips, scale and height still come from the content.
    if (look.parts.empty()) {
        look.parts = DefaultModelParts();
    }
    for (const AnimationClipData& clip : model.clips) {
        look.clips.push_back({clip.name, clip.length});
    }
    AddProceduralModel(object, std::move(look));
}

} // namespace qelmo
