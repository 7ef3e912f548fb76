// The engine side of UnitLook (see there why it is split in two files).
#include "battle/UnitLook.hpp"

#include "engine/animation/ModelLook.hpp"
#include "engine/animation/ModelRenderer.hpp"

namespace qelmo {

// Rebuilds the plain copy as the engine's ModelLook, part by part, and hands it to
// AddProceduralModel along with the object. The look is only read, so the caller can use it again.
void AddUnitModel(GameObject& object, const UnitLook& look) {
    ModelLook model;
    model.id = look.id;
    model.animationStyle = look.legacy ? AnimationStyle::Legacy : AnimationStyle::Animator;
    model.scale = look.scale;
    model.height = look.height;
    for (const UnitLookPart& part : look.parts) {
        ModelPartLook engineSide;
        engineSide.name = part.name;
        // Shape and bone are cast unchecked and depend on matching enum orders: shape 3 must be
        // the cone on both sides.
        engineSide.shape = static_cast<PrimitiveShape>(part.shape);
        engineSide.bone = static_cast<ModelBone>(part.bone);
        engineSide.position = {part.position[0], part.position[1], part.position[2]};
        engineSide.rotation = {part.rotation[0], part.rotation[1], part.rotation[2]};
        engineSide.size = {part.size[0], part.size[1], part.size[2]};
        engineSide.color = {part.color[0], part.color[1], part.color[2], part.color[3]};
        engineSide.emissive = part.emissive;
        model.parts.push_back(std::move(engineSide));
    }
    // A look without parts takes the default figure but keeps its own id, style, scale, height and
    // clips.
    if (model.parts.empty()) {
        model.parts = DefaultModelParts();
    }
    for (const auto& [name, length] : look.clips) {
        model.clips.push_back({name, length});
    }
    AddProceduralModel(object, std::move(model));
}

} // namespace qelmo
