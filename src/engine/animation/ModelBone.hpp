// The bones of a procedural model: a small fixed humanoid skeleton that parts hang from
// and poses move. Pivots are for a model 1.8 m tall facing +z (its left is -x); taller or
// shorter models scale them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

namespace qelmo {

enum class ModelBone { Root, Body, Head, ArmLeft, ArmRight, LegLeft, LegRight, Weapon };

inline constexpr std::size_t kModelBoneCount = 8;
inline constexpr float kModelRestHeight = 1.8f; ///< metres the rest pivots are laid out for

/// "Root", "Body", ... exactly as written; no value for an unknown name.
std::optional<ModelBone> ParseModelBone(std::string_view name);

/// The bone a bone hangs from; Root hangs from nothing and answers itself.
ModelBone ParentOf(ModelBone bone);

/// Where the bone's pivot sits relative to its parent's pivot in the rest pose, metres.
/// Root and Body sit on the ground under the model's origin, so body parts are placed by
/// their height above the ground; limbs pivot at shoulders, hips and the right hand.
glm::vec3 RestPivot(ModelBone bone);

} // namespace qelmo
