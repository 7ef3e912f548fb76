// Rules that change an object for the canvas's shape, applied every frame before anything is
// placed: one layout while the canvas is wider than tall and another while it is taller than
// wide (a dialog centred at its own width on a desktop fills the width of a phone held
// upright, a bar of entries in a corner becomes a tab bar along the bottom edge), or a text
// size for each (a label that must fit a narrow tab).
#pragma once

#include "engine/ui/RectLayout.hpp"
#include "engine/ui/UiComponent.hpp"

namespace qelmo {

class UiPortraitRule : public UiComponent {
public:
    UiPortraitRule() : UiComponent(Part::Shape) {}
    /// Sets the object up for the canvas's shape now.
    void Apply();

protected:
    virtual void ApplyFor(bool portrait) = 0;
};

/// The object's rectangle takes `landscape` or `portrait`.
class UiPortraitLayout : public UiPortraitRule {
public:
    UiPortraitLayout(const RectLayout& landscape, const RectLayout& portrait)
        : landscape_(landscape), portrait_(portrait) {}

protected:
    void ApplyFor(bool portrait) override;

private:
    RectLayout landscape_;
    RectLayout portrait_;
};

/// The object's text takes the size `landscape` or `portrait`.
class UiPortraitFontSize : public UiPortraitRule {
public:
    UiPortraitFontSize(float landscape, float portrait)
        : landscape_(landscape), portrait_(portrait) {}

protected:
    void ApplyFor(bool portrait) override;

private:
    float landscape_;
    float portrait_;
};

} // namespace qelmo
