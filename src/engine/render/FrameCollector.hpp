// Gathers what the world shows this frame into a draw list: the main camera's view, the
// scene's light and fog, and the draws of every running renderable; a renderable below a
// UI viewport goes to that viewport's scene instead of the main view. Plain data, so headless
// runs and tests can inspect a frame without GL.
#pragma once

#include "engine/render/RenderFrame.hpp"

namespace qelmo {

class World;

/// Refills `frame` (keeping its storage) from `world`. Without a camera the view is the
/// default one at the origin. The UI draw list is left empty (UiCanvas::BuildDrawList).
void CollectRenderFrame(const World& world, RenderFrame& frame);

} // namespace qelmo
