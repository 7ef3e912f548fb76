/*
 * Builds a raised strip with an icon square on the left and a right-aligned amount beside it, and
 * returns pointers to the parts. The amount starts empty for the caller to fill in.
 */
#include "ui/UIAmountWidget.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/UIControls.hpp"

namespace qelmo {

UIAmountWidget UIAmountWidget::Build(GameObject& parent, const std::string& name,
                                     const RectLayout& layout, const UIControls& controls,
                                     const char* glyph, const UiColor& color) {
    const UITheme& theme = controls.Theme();
    UIAmountWidget parts;
    UiImage& strip = controls.Panel(parent, name, layout, theme.panelRaised);
    strip.SetRaycastTarget(false);
    parts.object = &strip.GetGameObject();
    // The icon's side is the layout's height delta, so the layout must give a fixed height rather
    // than a stretched one.
    const float side = layout.sizeDelta.y;
    // The amount comes first, so it is the widget's visible text.
    RectLayout amountAt = RectLayout::Stretch();
    // The label fills what the icon leaves. With width 170, side 40 and spacing 10 it is 120 wide
    // and shifted by 15, so it runs from 40 to 160.
    amountAt.anchoredPosition.x = (side - theme.spacing) * 0.5f; // from the icon to a margin
    amountAt.sizeDelta.x = -side - theme.spacing;
    parts.amount = &controls.Label(*parts.object, name + ".amount", amountAt, "", theme.bodySize,
                                   UiTextAlignment::Right);
    parts.amount->SetWrap(false);
    // A fully transparent square that only holds the glyph; `parts.icon` refers to this holder.
    UiImage& icon = controls.Panel(*parts.object, name + ".icon",
                                   UIControls::TopLeft({0.0f, 0.0f}, {side, side}),
                                   UiColor{0.0f, 0.0f, 0.0f, 0.0f});
    icon.SetRaycastTarget(false);
    controls.Icon(icon.GetGameObject(), name + ".glyph", RectLayout::Stretch(), glyph, color,
                  theme.iconSize);
    parts.icon = &icon;
    return parts;
}

} // namespace qelmo
