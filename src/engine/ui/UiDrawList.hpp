// What the UI asks a renderer to draw in one frame: coloured (optionally image-filled and
// partly filled) quads, runs of text and rectangles that show a 3D scene of their own, in
// drawing order, later items on top. Everything is
// in window pixels with the origin at the top-left, y down. It is plain data so headless runs
// and tests can build and read it without a GPU; the renderer decides how images are found
// and how glyphs are rasterised (text lines are placed with LayoutText so both agree).
#pragma once

#include "engine/ui/UiRect.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec4.hpp>

namespace qelmo {

/// Red, green, blue, alpha, each 0..1, not premultiplied.
using UiColor = glm::vec4;

/// How much of a quad shows when `fillAmount` is below 1.
enum class UiFillMethod {
    None,       ///< all of it
    Horizontal, ///< from the left edge to the right, `fillAmount` of the width
    Radial360,  ///< a pie clockwise from twelve o'clock, `fillAmount` of a full turn
};

enum class UiTextAlignment { Left, Center, Right };
enum class UiVerticalAlignment { Top, Middle, Bottom };

struct UiQuad {
    UiRect rect;
    UiColor color{1.0f};
    /// Name of an image to stretch over the rectangle, tinted by `color`; empty for a plain
    /// colour. An image the renderer does not know is drawn as the plain colour.
    std::string image;
    UiFillMethod fillMethod = UiFillMethod::None;
    float fillAmount = 1.0f; ///< 0..1
    /// Only the part inside this rectangle shows (scroll views); none: no clipping.
    std::optional<UiRect> clip;
};

struct UiTextRun {
    UiRect rect;            ///< the box the text is aligned in (and wrapped at, when `wrap`)
    std::string text;       ///< UTF-8; "\n" starts a new line
    float fontSize = 24.0f; ///< pixels
    UiColor color{0.0f, 0.0f, 0.0f, 1.0f};
    UiTextAlignment alignment = UiTextAlignment::Left;
    UiVerticalAlignment verticalAlignment = UiVerticalAlignment::Top;
    bool wrap = true; ///< break lines at the rectangle's width; otherwise they run over
    std::optional<UiRect> clip;
};

/// A rectangle that shows the scene the frame gathered under `view` (the renderer's list of
/// viewport scenes), seen by that scene's camera; nothing when the frame has no such scene.
struct UiSceneView {
    UiRect rect;
    std::uint64_t view = 0;
    std::optional<UiRect> clip;
};

using UiDrawItem = std::variant<UiQuad, UiTextRun, UiSceneView>;

struct UiDrawList {
    std::vector<UiDrawItem> items;

    void Add(UiQuad quad) { items.emplace_back(std::move(quad)); }
    void Add(UiTextRun run) { items.emplace_back(std::move(run)); }
    void Add(UiSceneView view) { items.emplace_back(view); }
    void Clear() { items.clear(); }
};

} // namespace qelmo
