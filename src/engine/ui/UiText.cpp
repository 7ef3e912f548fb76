/*
 * Turns the text's settings into a run in canvas pixels and, when a caret is set, a thin quad
 * placed by laying out the same run. Both go into the context's draw list.
 */
#include "engine/ui/UiText.hpp"

#include "engine/ui/TextLayout.hpp"

#include <algorithm>

namespace qelmo {

void UiText::Draw(const UiDrawContext& context) const {
    UiTextRun run;
    run.rect = context.PixelRect();
    run.text = text_;
    run.fontSize = fontSize_ * context.scaling.scale;
    run.color = DrawColor(context.alpha);
    run.alignment = alignment_;
    run.verticalAlignment = verticalAlignment_;
    run.wrap = wrap_;
    run.clip = context.clip;
    std::optional<UiQuad> caret;
    // The caret needs the finished run, so it is built before the run is moved into the list.
    if (caret_) {
        caret = CaretQuad(context, run);
    }
    if (!text_.empty()) {
        context.list.Add(std::move(run));
    }
    if (caret) {
        context.list.Add(std::move(*caret));
    }
}

UiQuad UiText::CaretQuad(const UiDrawContext& context, const UiTextRun& run) const {
    const float lineHeight = context.measurer.LineHeight(run.fontSize);
    // An empty text still gets a caret where its first character would go.
    UiTextRun probe = run;
    probe.text = text_.empty() ? std::string(" ") : text_;
    const std::vector<PlacedTextLine> lines = LayoutText(context.measurer, probe);
    glm::vec2 at = lines.empty() ? run.rect.Position() : lines.front().position;
    if (!text_.empty()) {
        // Clamps to the first line: with "hello" there, a caret at byte 9 is drawn after byte 5.
        const std::size_t index = std::min(*caret_, lines.front().text.size());
        at.x += context.measurer.Width(std::string_view(lines.front().text).substr(0, index),
                                       run.fontSize);
    }
    UiQuad caret;
    // Two canvas units wide but at least 1: scale 1.5 gives 3, scale 0.25 gives 1 rather than 0.5.
    caret.rect = {at.x, at.y, std::max(1.0f, 2.0f * context.scaling.scale), lineHeight};
    caret.color = run.color;
    caret.clip = context.clip;
    return caret;
}

} // namespace qelmo
