// Everything one frame draws, gathered by the scene's components and handed to a renderer:
// lit primitive meshes, camera-facing particle quads and the screen-space UI on top. The
// list is plain data, so headless runs can build and inspect it without any GPU.
#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/CameraView.hpp"
#include "engine/render/PrimitiveShape.hpp"
#include "engine/render/SceneLighting.hpp"

namespace qelmo {

struct MeshDraw {
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec3 size{1.0f}; ///< metres, before `world`
    glm::mat4 world{1.0f};
    glm::vec4 color{1.0f}; ///< alpha below 1 draws it see-through (fading)
    float emissive = 0.0f; ///< 0..1: how much the colour glows regardless of light
};

struct ParticleDraw {
    glm::vec3 position{0.0f};
    float size = 0.1f; ///< metres across
    glm::vec4 color{1.0f};
};

enum class UiFillMethod { None, Horizontal, Radial360 };
enum class TextAlignment { Left, Center, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

/// A screen rectangle in pixels, origin at the top-left, y down.
struct ScreenRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
};

struct UiDrawCommand {
    enum class Kind { Rect, Text };
    Kind kind = Kind::Rect;
    ScreenRect rect;
    glm::vec4 color{1.0f};
    bool clipped = false; ///< only the part inside `clip` shows (scroll views)
    ScreenRect clip;
    // Rect fill: the share of the rectangle shown, from the left (horizontal) or clockwise
    // from the top (radial).
    UiFillMethod fillMethod = UiFillMethod::None;
    float fillAmount = 1.0f;
    // Text: drawn inside `rect`, wrapped at its width when `wrap` is set.
    std::string text;
    float fontSize = 24.0f; ///< pixels
    TextAlignment alignment = TextAlignment::Left;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Top;
    bool wrap = true;
};

struct RenderFrame {
    CameraView camera;
    SceneLighting lighting;
    std::vector<MeshDraw> meshes;
    std::vector<ParticleDraw> particles;
    std::vector<UiDrawCommand> ui; ///< in drawing order, later on top

    void Clear() {
        meshes.clear();
        particles.clear();
        ui.clear();
    }
};

} // namespace qelmo
