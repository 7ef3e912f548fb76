// The look of a procedural model as the engine reads it: primitive parts hung on bones,
// the animation style and the lengths of named clips. The game converts its content
// records into this; an empty part list gets the default figure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/ModelBone.hpp"
#include "engine/render/PrimitiveShape.hpp"

namespace qelmo {

enum class AnimationStyle {
    Animator, ///< poses driven by an animation controller's parameters
    Legacy,   ///< named clips played one at a time
};

struct ModelPartLook {
    std::string name;
    PrimitiveShape shape = PrimitiveShape::Box;
    ModelBone bone = ModelBone::Body;
    glm::vec3 position{0.0f}; ///< metres from the bone's pivot
    glm::vec3 rotation{0.0f}; ///< Euler degrees (x, then y, then z)
    glm::vec3 size{0.2f};     ///< metres
    glm::vec4 color{0.7f, 0.7f, 0.7f, 1.0f};
    float emissive = 0.0f;
};

struct ModelLook {
    std::string id;
    AnimationStyle animationStyle = AnimationStyle::Animator;
    float scale = 1.0f;
    float height = kModelRestHeight; ///< metres; the skeleton stretches to it
    std::vector<ModelPartLook> parts;
    std::vector<AnimationClip> clips; ///< named clips and their lengths (legacy models)

    /// The authored length of a clip, 1 second when the model does not list it.
    float ClipLengthOf(std::string_view clipName) const;
};

/// A plain figure (torso, head, arms, legs, a sword) in the given colour.
std::vector<ModelPartLook> DefaultModelParts(glm::vec4 color = {0.55f, 0.6f, 0.7f, 1.0f});

} // namespace qelmo
