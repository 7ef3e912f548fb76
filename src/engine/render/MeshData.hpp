// A triangle mesh on the CPU: positions and normals, indexed. The GL renderer uploads these
// once per distinct shape and size; nothing here touches the GPU.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace qelmo {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices; ///< three per triangle, counter-clockwise seen from outside
};

} // namespace qelmo
