// Gives its object's rectangle one layout while the canvas is wider than tall and another
// while it is taller than wide, applied before anything is placed in it: a dialog centred at
// its own width on a desktop fills the width of a phone held upright, a bar of entries in a
// corner becomes a tab bar along the bottom edge.
#pragma once

#include "engine/ui/RectLayout.hpp"
#include "engine/ui/UiComponent.hpp"

namespace qelmo {

class UiPortraitLayout : public UiComponent {
public:
    UiPortraitLayout(const RectLayout& landscape, const RectLayout& portrait)
        : UiComponent(Part::Shape), landscape_(landscape), portrait_(portrait) {}

    /// Sets the object's layout for the canvas's shape now (the canvas does it every frame).
    void Apply();

private:
    RectLayout landscape_;
    RectLayout portrait_;
};

} // namespace qelmo
