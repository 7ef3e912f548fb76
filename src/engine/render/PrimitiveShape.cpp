/*
 * Looks a name up in a small fixed table by exact, case-sensitive comparison, so "box" finds
 * nothing.
 */
#include "engine/render/PrimitiveShape.hpp"

#include <array>
#include <utility>

namespace qelmo {

std::optional<PrimitiveShape> ParsePrimitiveShape(std::string_view name) {
    // A new shape needs a row here and a larger count, or its name stays unknown.
    static constexpr std::array<std::pair<std::string_view, PrimitiveShape>, 6> kNames{{
        {"Box", PrimitiveShape::Box},
        {"Sphere", PrimitiveShape::Sphere},
        {"Cylinder", PrimitiveShape::Cylinder},
        {"Cone", PrimitiveShape::Cone},
        {"Capsule", PrimitiveShape::Capsule},
        {"Plane", PrimitiveShape::Plane},
    }};
    for (const auto& [text, shape] : kNames) {
        if (text == name) {
            return shape;
        }
    }
    return std::nullopt;
}

} // namespace qelmo
