// How far each bone has moved from its rest pose: an offset in metres and a turn in Euler
// degrees. Motions are added layer on layer (breathing, running, an attack, a flinch), so
// a pose is kept as small additive numbers rather than matrices.
#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "engine/animation/ModelBone.hpp"

namespace qelmo {

struct BoneMotion {
    glm::vec3 offset{0.0f};
    glm::vec3 rotation{0.0f}; ///< degrees about x, y, z
};

struct BonePose {
    std::array<BoneMotion, kModelBoneCount> bones{};

    BoneMotion& operator[](ModelBone bone) { return bones[static_cast<std::size_t>(bone)]; }
    const BoneMotion& operator[](ModelBone bone) const {
        return bones[static_cast<std::size_t>(bone)];
    }

    /// Adds `other` scaled by `weight` (0 leaves this pose, 1 adds all of it).
    void Add(const BonePose& other, float weight);
};

} // namespace qelmo
