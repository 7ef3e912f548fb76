// Draws a RenderFrame with OpenGL 3.3 core: lit, fogged primitive meshes (opaque first,
// then see-through ones far to near), soft round particle quads, then the UI draw list
// (quads, partial fills, TrueType text, and the viewports' scenes drawn the same way inside
// their rectangles).
// Needs a current GL context (the SDL window back-end makes one); headless runs never
// create it. The only place outside the window back-end that calls GL.
#pragma once

#include <memory>

#include "engine/render/RenderFrame.hpp"
#include "engine/render/ScreenshotWriter.hpp"
#include "engine/ui/TextMeasurer.hpp"

namespace qelmo {

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// False when the shaders did not build; Render then only clears.
    bool IsReady() const;

    /// Draws `frame` into the current framebuffer of `width` x `height` pixels.
    void Render(const RenderFrame& frame, int width, int height);

    /// The renderer's font, for laying out UI text exactly as it will be drawn.
    const TextMeasurer& Measurer() const;

    /// The pixels of the current framebuffer (call before the buffers are swapped).
    RgbaImage ReadPixels(int width, int height) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace qelmo
