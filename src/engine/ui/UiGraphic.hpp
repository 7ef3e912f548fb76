// Something a UI object draws: the base of images and texts. A graphic fills its object's
// rectangle, is tinted by the control that owns it (a pressed or unusable button) and faded by
// the opacity groups above it, and, when it is a raycast target, catches presses for its object
// and the controls above it. Disabling the component hides it and stops it catching presses.
#pragma once

#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/TextMeasurer.hpp"
#include "engine/ui/UiComponent.hpp"
#include "engine/ui/UiDrawList.hpp"

#include <optional>
#include <vector>

namespace qelmo {

/// Where and how a graphic draws this frame, worked out by the canvas walking its tree.
struct UiDrawContext {
    UiDrawList& list;
    const TextMeasurer& measurer; ///< measures in pixels (font sizes are already scaled)
    CanvasScaling scaling;
    UiRect rect;                ///< the object's rectangle, canvas units
    float alpha = 1.0f;         ///< product of the opacity groups above
    std::optional<UiRect> clip; ///< pixels; from the scroll views above

    UiRect PixelRect() const { return scaling.ToPixels(rect); }
};

class UiGraphic : public UiComponent {
public:
    const UiColor& Color() const { return color_; }
    void SetColor(const UiColor& color) { color_ = color; }
    /// Keeps red, green and blue.
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    /// Set by the control that uses this graphic to show its state; multiplies the colour.
    const UiColor& Tint() const { return tint_; }
    void SetTint(const UiColor& tint) { tint_ = tint; }

    /// The colour to draw with: colour, tint and opacity together.
    UiColor DrawColor(float alpha) const;

    virtual void Draw(const UiDrawContext& context) const = 0;

    /// Every graphic on `root` and below it (inactive objects too when asked), in drawing
    /// order, for screens that switch or fade a whole panel's graphics.
    static std::vector<UiGraphic*> InTree(const GameObject& root, bool includeInactive = false);

protected:
    explicit UiGraphic(const UiColor& color, bool raycastTarget)
        : UiComponent(Part::Graphic), color_(color), raycastTarget_(raycastTarget) {}

private:
    UiColor color_;
    UiColor tint_{1.0f};
    bool raycastTarget_;
};

} // namespace qelmo
