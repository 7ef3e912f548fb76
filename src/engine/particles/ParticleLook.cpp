/*
 * Turns a shape name into its enumerator by exact, case-sensitive comparison, so "cone" gives
 * nullopt while "Cone" matches.
 */
#include "engine/particles/ParticleLook.hpp"

namespace qelmo {

std::optional<EmitterShape> ParseEmitterShape(std::string_view name) {
    if (name == "Sphere") {
        return EmitterShape::Sphere;
    }
    if (name == "Cone") {
        return EmitterShape::Cone;
    }
    if (name == "Ring") {
        return EmitterShape::Ring;
    }
    return std::nullopt;
}

} // namespace qelmo
