// Draws a procedural model: its look's primitive parts hung on the bones of the pose that an
// Animator or LegacyAnimation on the same object computes (the rest pose with neither).
// `opacity` fades the whole model; `highlight` makes it glow, for picking and selection.
#pragma once

#include "engine/animation/ModelLook.hpp"
#include "engine/render/Renderable.hpp"

namespace qelmo {

class GameObject;

class ModelRenderer : public Renderable {
public:
    explicit ModelRenderer(ModelLook look);

    const ModelLook& Look() const { return look_; }
    float opacity = 1.0f;   ///< 0 invisible .. 1 as coloured
    float highlight = 0.0f; ///< 0 none .. 1 glowing

    void AppendDraws(SceneDraws& draws) const override;

private:
    ModelLook look_;
};

/// Makes `object` show `look`, animated the way its style says: adds an Animator (for
/// "Animator" looks) or a LegacyAnimation (for "Legacy" ones), then the renderer.
ModelRenderer& AddProceduralModel(GameObject& object, ModelLook look);

} // namespace qelmo
