// Lays the active children of its object out in a line, in sibling order, with the same gap
// between neighbours and padding inside its edges: a row runs left to right, a column top to
// bottom. A child keeps its own size along the line (its layout's size) unless its anchors
// stretch it on that axis; the stretching children then share the room the others leave.
// Across the line each child keeps its size, aligned to the start, the centre or the end, or
// fills the line (Stretch). With wrap, a child that no longer fits starts a new line (a row
// goes on below, a column to the right), so a row of buttons reflows on a narrow window. A
// box can take another axis while the canvas is taller than wide, so a screen's side-by-side
// halves stack on a phone held upright. With FitContent the object's own size grows to hold
// its lines on each axis where its anchors do not stretch it (a wrapping box across only). The
// children's positions belong to the box; children without a RectTransform are left alone.
#pragma once

#include "engine/ui/UiComponent.hpp"
#include "engine/ui/UiGridLayout.hpp"

#include <optional>

#include <glm/vec2.hpp>

namespace qelmo {

class RectTransform;

class UiBoxLayout : public UiComponent {
public:
    enum class Axis { Row, Column };
    enum class Align { Start, Center, End, Stretch };

    explicit UiBoxLayout(Axis axis = Axis::Row, float spacing = 0.0f)
        : UiComponent(Part::Box), axis_(axis), spacing_(spacing) {}

    Axis GetAxis() const { return axis_; }
    void SetAxis(Axis axis) { axis_ = axis; }
    /// The axis while the canvas is taller than wide (the landscape axis when unset).
    void SetPortraitAxis(Axis axis) { portraitAxis_ = axis; }
    /// The axis the box lays out along now, by the canvas's shape.
    Axis CurrentAxis() const;
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    const UiPadding& Padding() const { return padding_; }
    void SetPadding(const UiPadding& padding) { padding_ = padding; }
    /// Where the children sit across the line.
    void SetCrossAlign(Align align) { crossAlign_ = align; }
    /// Where the whole run sits along the line when it is shorter than the box (Stretch: Start).
    void SetMainAlign(Align align) { mainAlign_ = align; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    void SetFitContent(bool fit) { fitContent_ = fit; }

    /// Places the children now (the canvas does it before drawing and hit testing).
    void Arrange();

private:
    Axis axis_;
    std::optional<Axis> portraitAxis_;
    float spacing_;
    UiPadding padding_;
    Align crossAlign_ = Align::Start;
    Align mainAlign_ = Align::Start;
    bool wrap_ = false;
    bool fitContent_ = false;
};

} // namespace qelmo
