// A component that shows something in the 3D scene. Each frame the frame collector asks every
// running one to add its meshes or particles to the draws of the camera that shows it (the
// main one, or the viewport it stands under).
#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/RenderFrame.hpp"

namespace qelmo {

class Renderable : public Component {
public:
    /// Adds this frame's draws; `draws.camera` already holds the view being drawn.
    virtual void AppendDraws(SceneDraws& draws) const = 0;
};

} // namespace qelmo
