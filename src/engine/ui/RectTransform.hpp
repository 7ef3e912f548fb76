// The rectangle of a UI object, laid out inside its parent's rectangle by a RectLayout
// (anchors, pivot, position, size). An object without a parent rectangle lays out inside the
// whole canvas. Rectangles are worked out on demand from the layouts up the tree, so they are
// never stale; they are in canvas units (see CanvasScaling), ScreenRect in window pixels.
#pragma once

#include "engine/ui/RectLayout.hpp"
#include "engine/ui/UiComponent.hpp"
#include "engine/ui/UiRect.hpp"

#include <string>

namespace qelmo {

class RectTransform : public UiComponent {
public:
    explicit RectTransform(const RectLayout& layout = {})
        : UiComponent(Part::Rect), layout_(layout) {}

    /// A new object under `parent` (nullptr: a root) with a rectangle laid out by `layout`.
    static RectTransform& Create(World& world, std::string name, GameObject* parent,
                                 const RectLayout& layout = {});

    const RectLayout& Layout() const { return layout_; }
    RectLayout& Layout() { return layout_; }
    void SetLayout(const RectLayout& layout) { layout_ = layout; }
    void SetAnchoredPosition(glm::vec2 position) { layout_.anchoredPosition = position; }
    void SetSizeDelta(glm::vec2 size) { layout_.sizeDelta = size; }

    /// Canvas units.
    UiRect Rect() const;
    /// Window pixels.
    UiRect ScreenRect() const;

    /// Where the pivot is on the window, in pixels; setting it moves the control there (a
    /// window the player drags).
    glm::vec2 ScreenPosition() const;
    void SetScreenPosition(glm::vec2 pixels);

    /// Moves the object after its siblings, so it draws on top of them and takes presses
    /// first. Its components see no disable or enable on the way.
    void SetAsLastSibling();

    /// The rectangle an object's own layout resolves in: the nearest ancestor's rectangle, or
    /// the whole canvas.
    static UiRect ParentRectOf(const GameObject& object);

private:
    RectLayout layout_;
};

} // namespace qelmo
