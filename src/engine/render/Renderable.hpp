// A component that shows something in the 3D scene. Each frame the frame collector asks every
// running one to add its meshes or particles to the draw list.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/RenderFrame.hpp"

namespace qelmo {

class Renderable : public Component {
public:
    /// Adds this frame's draws; `frame.camera` already holds the view being drawn.
    virtual void AppendDraws(RenderFrame& frame) const = 0;
};

} // namespace qelmo
