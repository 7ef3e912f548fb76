#include "engine/render/FrameCollector.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderable.hpp"

namespace qelmo {

void CollectRenderFrame(const World& world, RenderFrame& frame) {
    frame.Clear();
    const Camera* camera = Camera::Main(world);
    frame.camera = camera != nullptr ? camera->View() : CameraView{};
    const RenderSettings* settings = RenderSettings::Find(world);
    frame.lighting = settings != nullptr ? settings->lighting : SceneLighting{};
    for (const Renderable* renderable : world.FindObjectsOfType<Renderable>()) {
        if (renderable->IsActiveAndEnabled()) {
            renderable->AppendDraws(frame);
        }
    }
}

} // namespace qelmo
