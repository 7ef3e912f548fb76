/*
 * Turns each part into one mesh draw, placed by the object's transform and faded by the shared
 * opacity.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/Transform.hpp"

namespace qelmo {

void MeshRenderer::AppendDraws(SceneDraws& draws) const {
    if (opacity <= 0.0f) {
        return;
    }
    // The part's placement applies first, then the object's.
    const glm::mat4 world = GetTransform().LocalToWorldMatrix();
    for (const MeshPart& part : parts) {
        glm::vec4 color = part.color;
        color.a *= opacity;
        draws.meshes.push_back({part.shape, part.size, world * part.local, color, part.emissive});
    }
}

} // namespace qelmo
