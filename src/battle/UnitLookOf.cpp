// The content side of UnitLook (see there why it is split in two files).
#include "battle/UnitLook.hpp"

#include "definitions/ModelData.hpp"

namespace qelmo {

// Flattens the content's record into plain ints, floats and arrays, so the engine side needs none
// of the content's types. Parts and clips keep their order; a record without parts gives an empty
// list, which AddUnitModel replaces with the default figure.
UnitLook UnitLookOf(const ModelData& model) {
    UnitLook look;
    look.id = model.id;
    look.legacy = model.animationStyle == ModelAnimationStyle::Legacy;
    look.scale = model.scale;
    look.height = model.height;
    for (const ModelPart& part : model.parts) {
        // Filled by position, so these values must follow the order of UnitLookPart's fields.
        look.parts.push_back({part.name,
                              static_cast<int>(part.shape),
                              static_cast<int>(part.bone),
                              {part.position.x, part.position.y, part.position.z},
                              {part.rotation.x, part.rotation.y, part.rotation.z},
                              {part.size.x, part.size.y, part.size.z},
                              {part.color.r, part.color.g, part.color.b, part.color.a},
                              part.emissive});
    }
    for (const AnimationClip& clip : model.clips) {
        look.clips.emplace_back(clip.name, clip.length);
    }
    return look;
}

} // namespace qelmo
