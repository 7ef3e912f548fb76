/*
 * Combines a pose, the object's world matrix and the look into one mesh draw per part. The pose
 * source is looked up by component type at each draw, so the renderer holds no pointer to it.
 * AddProceduralModel puts the matching source and the renderer on the same object.
 */
#include "engine/animation/ModelRenderer.hpp"

#include <algorithm>

#include "engine/animation/Animator.hpp"
#include "engine/animation/LegacyAnimation.hpp"
#include "engine/animation/ModelPose.hpp"
#include "engine/core/GameObject.hpp"

namespace qelmo {

ModelRenderer::ModelRenderer(ModelLook look) : look_(std::move(look)) {
    if (look_.parts.empty()) {
        look_.parts = DefaultModelParts();
    }
}

void ModelRenderer::AppendDraws(SceneDraws& draws) const {
    if (opacity <= 0.0f) {
        return;
    }
    BonePose pose;
    if (const auto* animator = GetGameObject().GetComponent<Animator>()) {
        pose = animator->Pose();
    } else if (const auto* legacy = GetGameObject().GetComponent<LegacyAnimation>()) {
        pose = legacy->Pose();
    }
    const glm::mat4 world = GetTransform().LocalToWorldMatrix();
    const std::vector<glm::mat4> parts = PartMatrices(look_, look_.parts, pose);
    const float glow = std::clamp(highlight, 0.0f, 1.0f);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ModelPartLook& part = look_.parts[i];
        // The target has the part's own alpha, so highlighting leaves transparency alone. At full
        // glow a red of 0.5 goes halfway to 1.0, giving 0.75.
        glm::vec4 color =
            glm::mix(part.color, glm::vec4(1.0f, 0.95f, 0.6f, part.color.a), glow * 0.5f);
        color.a *= opacity;
        draws.meshes.push_back(
            {part.shape, part.size, world * parts[i], color, std::max(part.emissive, glow * 0.6f)});
    }
}

ModelRenderer& AddProceduralModel(GameObject& object, ModelLook look) {
    if (look.animationStyle == AnimationStyle::Legacy) {
        // Passes look without moving it, since it is still needed for the renderer below.
        object.AddComponent<LegacyAnimation>(look);
    } else {
        object.AddComponent<Animator>();
    }
    return object.AddComponent<ModelRenderer>(std::move(look));
}

} // namespace qelmo
