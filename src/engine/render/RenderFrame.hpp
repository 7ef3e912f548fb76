// Everything one frame draws, gathered by the scene's components and handed to a renderer:
// lit primitive meshes, camera-facing particle quads and the UI's draw list on top, with the
// little scenes that UI rectangles show through cameras of their own (a character on a menu).
// It is plain data, so headless runs can build and inspect it without any GPU.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/CameraView.hpp"
#include "engine/render/PrimitiveShape.hpp"
#include "engine/render/SceneLighting.hpp"
#include "engine/ui/UiDrawList.hpp"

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

/// What one camera sees: the view, its light and the draws of the renderables it shows.
struct SceneDraws {
    CameraView camera;
    SceneLighting lighting;
    std::vector<MeshDraw> meshes;
    std::vector<ParticleDraw> particles;
};

/// A scene shown inside a UI rectangle; the UI's `UiSceneView` item with the same `id` says
/// where in the UI's drawing order and in which rectangle it goes.
struct ViewportDraws : SceneDraws {
    std::uint64_t id = 0;
};

struct RenderFrame : SceneDraws {
    UiDrawList ui; ///< screen-space controls, drawn over the scene
    std::vector<ViewportDraws> viewports;

    void Clear() {
        meshes.clear();
        particles.clear();
        ui.Clear();
        viewports.clear();
    }
};

} // namespace qelmo
