// Places the active children of its object in a grid of equal cells, in sibling order: a fixed
// number of columns filled row by row (one column: a vertical list), or a fixed number of rows
// filled column by column (one row: a horizontal list), or as many columns as the object's
// width holds, the cells centred in it (ColumnsThatFit: a grid that reflows when the window
// narrows; the object's width must come from its anchors). With FitContent the object's own size
// grows to hold every cell plus padding, on each axis where its anchors do not stretch it, so
// a list inside a scroll view scrolls exactly as far as its entries reach. The children's
// layouts belong to the grid; children without a RectTransform are left alone.
#pragma once

#include "engine/ui/UiComponent.hpp"

#include <glm/vec2.hpp>

namespace qelmo {

struct UiPadding {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

class UiGridLayout : public UiComponent {
public:
    enum class Constraint { FixedColumnCount, FixedRowCount, ColumnsThatFit };

    explicit UiGridLayout(glm::vec2 cellSize = {100.0f, 100.0f},
                          Constraint constraint = Constraint::FixedColumnCount, int count = 1)
        : UiComponent(Part::Grid), cellSize_(cellSize), constraint_(constraint),
          count_(count < 1 ? 1 : count) {}

    glm::vec2 CellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 size) { cellSize_ = size; }
    glm::vec2 Spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing) { spacing_ = spacing; }
    const UiPadding& Padding() const { return padding_; }
    void SetPadding(const UiPadding& padding) { padding_ = padding; }
    Constraint GetConstraint() const { return constraint_; }
    int ConstraintCount() const { return count_; }
    /// The columns the grid lays out in now.
    int ColumnCount() const;
    void SetConstraint(Constraint constraint, int count);
    bool FitContent() const { return fitContent_; }
    void SetFitContent(bool fit) { fitContent_ = fit; }

    /// Places the children now (the canvas does it before drawing and hit testing).
    void Arrange();

private:
    glm::vec2 cellSize_;
    glm::vec2 spacing_{0.0f, 0.0f};
    UiPadding padding_;
    Constraint constraint_;
    int count_;
    bool fitContent_ = true;
};

} // namespace qelmo
