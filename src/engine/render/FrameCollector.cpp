#include "engine/render/FrameCollector.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderable.hpp"
#include "engine/render/UiViewport.hpp"

namespace qelmo {

namespace {

// The viewports on active objects, each with the draws it gathers (none while the viewport
// itself is switched off: what stands below it is then not shown anywhere).
struct ViewportOwner {
    const GameObject* object;
    ViewportDraws* draws;
};

std::vector<ViewportOwner> GatherViewports(const World& world, RenderFrame& frame) {
    std::vector<const UiViewport*> found;
    for (const UiViewport* viewport : world.FindObjectsOfType<UiViewport>(true)) {
        if (viewport->GetGameObject().ActiveInHierarchy()) {
            found.push_back(viewport);
        }
    }
    frame.viewports.reserve(found.size());
    std::vector<ViewportOwner> owners;
    for (const UiViewport* viewport : found) {
        ViewportDraws* draws = nullptr;
        if (viewport->Enabled()) {
            ViewportDraws& added = frame.viewports.emplace_back();
            added.id = viewport->Id();
            added.camera = viewport->WorldView();
            added.lighting = viewport->lighting;
            draws = &added;
        }
        owners.push_back({&viewport->GetGameObject(), draws});
    }
    return owners;
}

// Where a renderable's draws go: the nearest viewport above it, else the main view; nullptr
// when that viewport is switched off.
SceneDraws* DrawsFor(const Renderable& renderable, const std::vector<ViewportOwner>& owners,
                     RenderFrame& frame) {
    for (const GameObject* object = &renderable.GetGameObject(); object != nullptr;
         object = object->Parent()) {
        for (const ViewportOwner& owner : owners) {
            if (owner.object == object) {
                return owner.draws;
            }
        }
    }
    return &frame;
}

} // namespace

void CollectRenderFrame(const World& world, RenderFrame& frame) {
    frame.Clear();
    const Camera* camera = Camera::Main(world);
    frame.camera = camera != nullptr ? camera->View() : CameraView{};
    const RenderSettings* settings = RenderSettings::Find(world);
    frame.lighting = settings != nullptr ? settings->lighting : SceneLighting{};
    const std::vector<ViewportOwner> owners = GatherViewports(world, frame);
    for (const Renderable* renderable : world.FindObjectsOfType<Renderable>()) {
        if (!renderable->IsActiveAndEnabled()) {
            continue;
        }
        SceneDraws* draws = owners.empty() ? &frame : DrawsFor(*renderable, owners, frame);
        if (draws != nullptr) {
            renderable->AppendDraws(*draws);
        }
    }
}

} // namespace qelmo
