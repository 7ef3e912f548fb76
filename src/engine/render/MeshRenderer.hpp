// Primitive solids placed on an object: ground, props, markers. Each part has its own shape,
// size, placement relative to the object, colour and glow; `opacity` fades all of them.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/Renderable.hpp"

namespace qelmo {

struct MeshPart {
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec3 size{1.0f};  ///< metres
    glm::mat4 local{1.0f}; ///< placement in the object's space
    glm::vec4 color{1.0f};
    float emissive = 0.0f;
};

class MeshRenderer : public Renderable {
public:
    std::vector<MeshPart> parts;
    float opacity = 1.0f; ///< 0 invisible .. 1 as coloured

    void AppendDraws(SceneDraws& draws) const override;
};

} // namespace qelmo
