// The primitive solids that procedural models are assembled from, and their names as
// content packs spell them.
#pragma once

#include <optional>
#include <string_view>

namespace qelmo {

enum class PrimitiveShape { Box, Sphere, Cylinder, Cone, Capsule, Plane };

/// "Box", "Sphere", ... exactly as written; no value for an unknown name.
std::optional<PrimitiveShape> ParsePrimitiveShape(std::string_view name);

} // namespace qelmo
