// The base of the components a canvas looks at while it walks its tree to lay out, draw and
// hit-test: each says which part it plays, so the walk looks at every component once instead
// of searching the object for each kind in turn (type searches dominate a big screen's frame).
#pragma once

#include "engine/core/Component.hpp"

namespace qelmo {

class UiComponent : public Component {
public:
    enum class Part { Canvas, Rect, Graphic, Group, ScrollView, Grid, Box, Shape };

    Part GetPart() const { return part_; }

protected:
    explicit UiComponent(Part part) : part_(part) {}

private:
    Part part_;
};

} // namespace qelmo
