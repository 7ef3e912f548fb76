// Gathers what the world shows this frame into a draw list: the main camera's view, the
// scene's light and fog, and the draws of every running renderable. Plain data, so headless
// runs and tests can inspect a frame without GL.
#pragma once

#include "engine/render/RenderFrame.hpp"

namespace qelmo {

class World;

/// Refills `frame` (keeping its storage) from `world`. Without a camera the view is the
/// default one at the origin.
void CollectRenderFrame(const World& world, RenderFrame& frame);

} // namespace qelmo
