/*
 * Queues a coloured backdrop and then a request for a 3D scene into the UI's draw list, the scene
 * being named by this object's id, and works out that scene's camera in world space.
 */
#include "engine/render/UiViewport.hpp"

#include "engine/core/Transform.hpp"

namespace qelmo {

namespace {

std::uint64_t NextViewportId() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

UiViewport::UiViewport(const UiColor& backdrop)
    : UiGraphic(backdrop, false), id_(NextViewportId()) {}

CameraView UiViewport::WorldView() const {
    CameraView view = camera;
    view.position = GetTransform().TransformPoint(camera.position);
    view.rotation = GetTransform().Rotation() * camera.rotation;
    return view;
}

void UiViewport::Draw(const UiDrawContext& context) const {
    // A panel faded out entirely shows nothing; the scene itself is not faded.
    if (context.alpha <= 0.0f) {
        return;
    }
    UiQuad backdrop;
    backdrop.rect = context.PixelRect();
    backdrop.color = DrawColor(context.alpha);
    backdrop.clip = context.clip;
    // The list is drawn in order, so the backdrop has to go in before the scene.
    context.list.Add(std::move(backdrop));
    context.list.Add(UiSceneView{context.PixelRect(), id_, context.clip});
}

} // namespace qelmo
