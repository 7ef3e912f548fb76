// The look of a battle unit, carrier or piece of scenery, kept as plain data: a few
// coloured primitive parts hung on a fixed set of bones. The engine keeps its own mirror of
// this and the battle converts one into the other; nothing here draws.
#pragma once

#include "definitions/AnimationClipData.hpp"
#include "definitions/Color.hpp"
#include "definitions/Vector3.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace qelmo {

/// `Animator`: procedural poses driven by the animation controller; `Legacy`: named clips.
enum class ModelAnimationStyle { Animator = 0, Legacy = 1 };

enum class ModelPartShape { Box = 0, Sphere = 1, Cylinder = 2, Cone = 3, Capsule = 4, Plane = 5 };

enum class ModelPartBone {
    Root = 0,
    Body = 1,
    Head = 2,
    ArmLeft = 3,
    ArmRight = 4,
    LegLeft = 5,
    LegRight = 6,
    Weapon = 7,
};

struct ModelPart {
    std::string name;
    ModelPartShape shape = ModelPartShape::Box;
    ModelPartBone bone = ModelPartBone::Body;
    /// Metres, relative to the bone's pivot.
    Vector3 position;
    /// Euler degrees.
    Vector3 rotation;
    /// Metres.
    Vector3 size{1, 1, 1};
    Color color;
    /// 0..1 glow.
    float emissive = 0;
};

struct ModelData {
    std::string id;
    ModelAnimationStyle animationStyle = ModelAnimationStyle::Animator;
    float scale = 1;
    /// Metres: the collider height and where combat texts appear.
    float height = 1.8f;
    /// Empty: the engine's default look.
    std::vector<ModelPart> parts;
    /// Legacy clip lengths; a clip that is not listed lasts one second.
    std::vector<AnimationClipData> clips;

    /// Seconds of the named clip (1 when the model does not list it).
    float ClipLength(std::string_view clipName) const {
        for (const AnimationClipData& clip : clips) {
            if (clip.name == clipName) {
                return clip.length;
            }
        }
        return 1.0f;
    }
};

} // namespace qelmo
