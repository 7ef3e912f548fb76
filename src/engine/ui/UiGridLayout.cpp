/*
 * Turns sibling order into fixed rectangles. Arrange collects the active children that have a
 * RectTransform, asks ColumnCount how many cells make a line, and derives each position from the
 * child's index. Extent measures a run of cells, both for centring the columns and for sizing the
 * object itself.
 */
#include "engine/ui/UiGridLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

#include <vector>

namespace qelmo {
namespace {

// Padding plus `cells` cells and the gaps between them.
float Extent(int cells, float cell, float spacing, float before, float after) {
    // There is one gap fewer than there are cells: 3 cells of 100 with spacing 10 take 320. Zero
    // cells are handled apart, or the gap term would go negative.
    const float inner = cells > 0 ? cells * cell + (cells - 1) * spacing : 0.0f;
    return before + inner + after;
}

} // namespace

void UiGridLayout::SetConstraint(Constraint constraint, int count) {
    constraint_ = constraint;
    // Kept at 1 or more because Arrange divides by it.
    count_ = count < 1 ? 1 : count;
}

int UiGridLayout::ColumnCount() const {
    if (constraint_ != Constraint::ColumnsThatFit) {
        // With FixedRowCount this is the number of rows, which Arrange uses as the length of a
        // column.
        return count_;
    }
    const auto* own = GetGameObject().GetComponent<RectTransform>();
    if (!own) {
        return 1;
    }
    const float room = own->Rect().width - padding_.left - padding_.right;
    // Adding one gap to the room lets every column count as cell plus gap: room 320, cells 100,
    // spacing 10 gives 330 / 110 = 3.
    const int fit = static_cast<int>((room + spacing_.x) / (cellSize_.x + spacing_.x));
    return fit < 1 ? 1 : fit;
}

void UiGridLayout::Arrange() {
    std::vector<RectTransform*> cells;
    for (GameObject* child : GetGameObject().Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed()) {
            if (auto* rect = child->GetComponent<RectTransform>()) {
                cells.push_back(rect);
            }
        }
    }
    const bool byRows = constraint_ != Constraint::FixedRowCount;
    const int count = ColumnCount();
    const int total = static_cast<int>(cells.size());
    float left = padding_.left;
    const auto* box = GetGameObject().GetComponent<RectTransform>();
    if (constraint_ == Constraint::ColumnsThatFit && box) {
        // The room the columns leave goes evenly to both sides.
        const float room = box->Rect().width - padding_.left - padding_.right;
        const float used = Extent(count, cellSize_.x, spacing_.x, 0.0f, 0.0f);
        // A single column wider than the room gets no shift and starts at the left padding.
        left += room > used ? (room - used) / 2.0f : 0.0f;
    }
    for (int index = 0; index < total; ++index) {
        const int along = index % count;  // within a row (or a column)
        const int across = index / count; // which row (or column)
        const int column = byRows ? along : across;
        const int row = byRows ? across : along;
        const glm::vec2 position{left + column * (cellSize_.x + spacing_.x),
                                 padding_.top + row * (cellSize_.y + spacing_.y)};
        cells[index]->SetLayout(RectLayout::Fixed({0, 0}, {0, 0}, position, cellSize_));
    }
    if (!fitContent_) {
        return;
    }
    auto* own = GetGameObject().GetComponent<RectTransform>();
    if (!own) {
        return;
    }
    const int filled = total < count ? total : count;
    const int lines = (total + count - 1) / count;
    const int columns = byRows ? filled : lines;
    const int rows = byRows ? lines : filled;
    RectLayout& layout = own->Layout();
    // Equal anchors mean this axis is not stretched; a stretched axis keeps its sizeDelta.
    if (layout.anchorMin.x == layout.anchorMax.x) {
        layout.sizeDelta.x =
            Extent(columns, cellSize_.x, spacing_.x, padding_.left, padding_.right);
    }
    if (layout.anchorMin.y == layout.anchorMax.y) {
        layout.sizeDelta.y = Extent(rows, cellSize_.y, spacing_.y, padding_.top, padding_.bottom);
    }
}

} // namespace qelmo
