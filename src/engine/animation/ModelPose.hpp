// Where every part of a procedural model sits for a given pose: the bone chain from the
// root out, then each part's own offset, turn and size. The results are model-space
// matrices (metres, before the object's own transform) for the renderer and for anchors.
#pragma once

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/animation/BonePose.hpp"
#include "engine/animation/ModelLook.hpp"

namespace qelmo {

/// Model-space matrix of every bone pivot, indexed by `ModelBone`.
std::array<glm::mat4, kModelBoneCount> BoneMatrices(const ModelLook& look, const BonePose& pose);

/// Model-space matrix of each part of `parts` (same order); the part's size is not in it.
std::vector<glm::mat4> PartMatrices(const ModelLook& look, const std::vector<ModelPartLook>& parts,
                                    const BonePose& pose);

} // namespace qelmo
