// Breaking a text run into lines and placing them in its rectangle: explicit line breaks,
// word wrapping at the rectangle's width (a word longer than a line is cut between
// characters), then horizontal and vertical alignment. The UI and the renderer both place
// text with it, so what a test measures is what the window shows.
#pragma once

#include "engine/ui/TextMeasurer.hpp"
#include "engine/ui/UiDrawList.hpp"

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace qelmo {

struct TextLine {
    std::string text;
    float width = 0.0f;
};

/// A line ready to draw: its top-left corner in the run's coordinates.
struct PlacedTextLine {
    std::string text;
    glm::vec2 position{0.0f};
    float width = 0.0f;
};

/// The lines of `text` at `fontSize`; with `wrap`, no line is wider than `maxWidth` unless a
/// single character is. Spaces where a line was wrapped are dropped.
std::vector<TextLine> BreakTextLines(const TextMeasurer& measurer, std::string_view text,
                                     float fontSize, float maxWidth, bool wrap);

/// The lines of `run`, aligned inside `run.rect` (lines may run past it; clipping is the
/// renderer's business).
std::vector<PlacedTextLine> LayoutText(const TextMeasurer& measurer, const UiTextRun& run);

} // namespace qelmo
