// Where a control sits inside its parent's rectangle: anchors (fractions of the parent, 0,0 is
// its top-left corner and 1,1 its bottom-right), a pivot (a fraction of the control's own size,
// the point that `anchoredPosition` places), and a size added to the anchors' span. With both
// anchors at one point the control has a fixed size (`sizeDelta`) placed relative to that
// point; with anchors apart it stretches with the parent, `sizeDelta` then being how much
// larger than the anchored span it is (negative: inset).
#pragma once

#include "engine/ui/UiRect.hpp"

#include <glm/vec2.hpp>

namespace qelmo {

struct RectLayout {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f}; ///< pivot offset from the anchor reference point
    glm::vec2 sizeDelta{100.0f, 100.0f};

    /// Fills the parent, less `inset` on every side.
    static RectLayout Stretch(float inset = 0.0f);
    /// A fixed `size` whose pivot sits `position` away from the point `anchor` of the parent.
    static RectLayout Fixed(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size);

    /// The rectangle inside `parent`, in the parent's units.
    UiRect Resolve(const UiRect& parent) const;
};

} // namespace qelmo
