// The root of a screen-space UI tree. Everything below it is laid out in canvas units (the
// reference resolution scaled to the window, see CanvasScaling), drawn in tree order (a parent
// before its children, children in sibling order, so later siblings are on top) and hit-tested
// in the same order, so a press goes to the top-most graphic. Canvases draw by sort order, lower
// first; a canvas inside another canvas is just part of it.
//
// A canvas also drives the world's UiEventSystem: the first canvas to update in a frame hands
// it that frame's pointer, touch and wheel input.
#pragma once

#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/TextMeasurer.hpp"
#include "engine/ui/UiComponent.hpp"
#include "engine/ui/UiDrawList.hpp"

#include <string>
#include <vector>

namespace qelmo {

class UiCanvas : public UiComponent {
public:
    explicit UiCanvas(int sortOrder = 0) : UiComponent(Part::Canvas), sortOrder_(sortOrder) {}

    /// A new root object holding a canvas.
    static UiCanvas& Create(World& world, std::string name, int sortOrder = 0);

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

    /// How the world's window maps onto canvas units (the same for every canvas).
    static CanvasScaling Scaling(const World& world);

    /// Active canvases that are not inside another canvas, bottom first (by sort order, then
    /// by creation).
    static std::vector<UiCanvas*> InDrawingOrder(const World& world);
    /// Appends every canvas's draw items to `list`, bottom canvas first.
    static void BuildDrawList(const World& world, UiDrawList& list, const TextMeasurer& measurer);
    /// The object of the top-most raycast-target graphic under `pixels` on any canvas, or
    /// nullptr. Opacity groups that do not block raycasts and scroll view edges are respected.
    static GameObject* HitTest(const World& world, glm::vec2 pixels);

    /// Arranges the layout groups and keeps scroll views inside their content. Drawing and
    /// hit testing do it first; call it to read rectangles right after changing a tree.
    void ApplyLayout();
    void Draw(UiDrawList& list, const TextMeasurer& measurer);
    GameObject* HitTestThis(glm::vec2 pixels);

protected:
    void Update() override;
    void LateUpdate() override { ApplyLayout(); }

private:
    int sortOrder_;
};

} // namespace qelmo
