// A UI rectangle that shows the 3D objects below its object through a camera of its own, over
// its colour as a backdrop: a character turning on a menu. The main camera leaves those
// objects out, and the rectangle draws in the UI's order, so a dialog over it covers it.
// The camera's pose is relative to this object's transform, as the objects below it are.
#pragma once

#include "engine/render/CameraView.hpp"
#include "engine/render/SceneLighting.hpp"
#include "engine/ui/UiGraphic.hpp"

#include <cstdint>

namespace qelmo {

class UiViewport : public UiGraphic {
public:
    explicit UiViewport(const UiColor& backdrop = {0.0f, 0.0f, 0.0f, 1.0f});

    /// Pose relative to this object; the lens as for the main camera. Its background colour
    /// is not used: the backdrop is this graphic's colour.
    CameraView camera;
    SceneLighting lighting;

    /// Names this viewport's scene in a frame (see ViewportDraws); unique in the process.
    std::uint64_t Id() const { return id_; }
    /// The camera in world space.
    CameraView WorldView() const;

    void Draw(const UiDrawContext& context) const override;

private:
    std::uint64_t id_;
};

} // namespace qelmo
