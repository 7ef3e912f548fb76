// Builds the mesh of a primitive solid at its final size, centred on the origin. Sizes are
// built in (rather than scaling a unit mesh) so that capsules keep round ends and normals
// stay correct under uneven sizes. Shapes with a round cross-section use x and z as the
// diameters of that cross-section and y as the height; a plane lies in x/z facing up.
#pragma once

#include <glm/vec3.hpp>

#include "engine/render/MeshData.hpp"
#include "engine/render/PrimitiveShape.hpp"

namespace qelmo {

/// Mesh of `shape` with the given size in metres. `segments` is the number of slices
/// around round shapes (at least 3).
MeshData BuildPrimitiveMesh(PrimitiveShape shape, glm::vec3 size, int segments = 16);

} // namespace qelmo
