/*
 * Builds screen controls by composition: Group makes the object with its rectangle, Panel and
 * Label add an image or a text to such an object, and the button, input, gauge and toggle are
 * nested from those. Sizes and colours come from the theme, which is held by reference and so must
 * outlive the builder. The returned reference is to the component a caller goes on to configure,
 * and the object is reached through it. The keyed forms first build the plain control with an
 * empty text, then hand its text control to KeepTranslated, which fills it in and attaches the
 * component that follows the language.
 */
#include "ui/UIControls.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiInputField.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/UILanguageText.hpp"

namespace qelmo {

RectLayout UIControls::TopLeft(glm::vec2 position, glm::vec2 size) {
    return RectLayout::Fixed({0.0f, 0.0f}, {0.0f, 0.0f}, position, size);
}

RectLayout UIControls::Sized(glm::vec2 size) {
    return TopLeft({0.0f, 0.0f}, size);
}

// The anchors span the parent's full width, so the size's x is a difference from that width and 0
// means exactly as wide. The y anchors coincide, so `height` is taken as it stands.
RectLayout UIControls::Across(float height) {
    return RectLayout{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, height}};
}

RectLayout UIControls::Centered(glm::vec2 size, glm::vec2 offset) {
    return RectLayout::Fixed({0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
}

RectTransform& UIControls::Group(GameObject& parent, std::string name,
                                 const RectLayout& layout) const {
    return RectTransform::Create(parent.GetWorld(), std::move(name), &parent, layout);
}

UiBoxLayout& UIControls::Row(GameObject& parent, std::string name, const RectLayout& layout) const {
    return Group(parent, std::move(name), layout)
        .GetGameObject()
        .AddComponent<UiBoxLayout>(UiBoxLayout::Axis::Row, theme_.spacing);
}

UiBoxLayout& UIControls::Column(GameObject& parent, std::string name,
                                const RectLayout& layout) const {
    return Group(parent, std::move(name), layout)
        .GetGameObject()
        .AddComponent<UiBoxLayout>(UiBoxLayout::Axis::Column, theme_.spacing);
}

UiGridLayout& UIControls::Grid(GameObject& parent, std::string name, const RectLayout& layout,
                               glm::vec2 cellSize) const {
    auto& grid =
        Group(parent, std::move(name), layout)
            .GetGameObject()
            .AddComponent<UiGridLayout>(cellSize, UiGridLayout::Constraint::ColumnsThatFit);
    grid.SetSpacing({theme_.spacing, theme_.spacing});
    return grid;
}

UiBoxLayout& UIControls::Window(GameObject& parent, std::string name, glm::vec2 size,
                                float portraitHeight, const UiColor& color,
                                glm::vec2 offset) const {
    RectTransform& rect = Group(parent, std::move(name), Centered(size, offset));
    GameObject& window = rect.GetGameObject();
    window.AddComponent<UiImage>(color);
    // The x anchors span the parent, so the negative width is a margin: with a spacing of 8, a
    // parent 400 wide gives a window 384 wide, 8 from each edge. `offset` still applies here, so
    // an x offset shifts the window and makes those margins unequal.
    const RectLayout fullWidth{
        {0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, offset, {-2.0f * theme_.spacing, portraitHeight}};
    // The first layout repeats the one the group was made with, so the window gets its fixed size
    // back when the canvas turns wide again.
    window.AddComponent<UiPortraitLayout>(Centered(size, offset), fullWidth);
    auto& column = window.AddComponent<UiBoxLayout>(UiBoxLayout::Axis::Column, theme_.spacing);
    const float pad = theme_.padding;
    column.SetPadding({pad, pad, pad, pad});
    return column;
}

UiBoxLayout& UIControls::ButtonRow(GameObject& parent, std::string name) const {
    // The height of one line of buttons is only the starting size; with wrapping on, fitting to
    // the content lets the row grow when buttons go on to further lines.
    UiBoxLayout& row = Row(parent, std::move(name), Across(theme_.buttonSize.y));
    row.SetMainAlign(UiBoxLayout::Align::Center);
    row.SetWrap(true);
    row.SetFitContent(true);
    return row;
}

void UIControls::KeepBelowTopBar(GameObject& object) const {
    // With the anchors at the parent's corners and a central pivot, the rectangle is made shorter
    // by `bar` and its centre moved down by half of that, which keeps the bottom edge in place.
    // For a parent 1000 high and a bar of 60, it is 940 high, centred at 530, and so runs from 60
    // to 1000.
    const auto below = [](float bar) {
        return RectLayout{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, bar / 2}, {0.0f, -bar}};
    };
    object.AddComponent<UiPortraitLayout>(below(theme_.topBarHeight),
                                          below(theme_.portraitTopBarHeight));
}

UiImage& UIControls::Panel(GameObject& parent, std::string name, const RectLayout& layout,
                           const UiColor& color) const {
    return Group(parent, std::move(name), layout).GetGameObject().AddComponent<UiImage>(color);
}

UiText& UIControls::Label(GameObject& parent, std::string name, const RectLayout& layout,
                          std::string text, float size, UiTextAlignment alignment) const {
    auto& label = Group(parent, std::move(name), layout)
                      .GetGameObject()
                      .AddComponent<UiText>(std::move(text), size, theme_.text);
    label.SetAlignment(alignment);
    return label;
}

// `icon` must not be null, since a std::string is built from it; TextButton is the form that
// accepts a missing icon.
UiText& UIControls::Pointer(GameObject& parent, std::string name, const RectLayout& layout,
                            const char* icon, const std::string& text) const {
    return Group(parent, std::move(name), layout)
        .GetGameObject()
        .AddComponent<UiText>(std::string(icon) + " " + text, theme_.bodySize, theme_.pointer);
}

UiText& UIControls::Icon(GameObject& parent, std::string name, const RectLayout& layout,
                         const char* icon, const UiColor& color, float size) const {
    auto& glyph = Group(parent, std::move(name), layout)
                      .GetGameObject()
                      .AddComponent<UiText>(icon, size, color);
    glyph.SetAlignment(UiTextAlignment::Center);
    glyph.SetWrap(false);
    return glyph;
}

const UiColor& UIControls::ButtonColor(ButtonStyle style) const {
    switch (style) {
    case ButtonStyle::Secondary:
        return theme_.secondary;
    case ButtonStyle::Danger:
        return theme_.danger;
    case ButtonStyle::Primary:
        // Primary leaves the switch for the shared return below, so a value outside the enum also
        // gets the accent colour and every path returns a reference into the theme.
        break;
    }
    return theme_.accent;
}

UiButton& UIControls::Button(GameObject& parent, std::string name, const RectLayout& layout,
                             std::string label, ButtonStyle style) const {
    // The image and the button sit on the same object, which carries the stable name; the label is
    // a child and the only text below it, which TextButton relies on to find it.
    UiImage& face = Panel(parent, std::move(name), layout, ButtonColor(style));
    GameObject& object = face.GetGameObject();
    auto& button = object.AddComponent<UiButton>();
    UiText& text = Label(object, "label", RectLayout::Stretch(4.0f), std::move(label),
                         theme_.bodySize, UiTextAlignment::Center);
    text.SetWrap(false);
    return button;
}

UiInputField& UIControls::Input(GameObject& parent, std::string name, const RectLayout& layout,
                                std::string placeholder) const {
    UiImage& back = Panel(parent, std::move(name), layout, theme_.inputBackground);
    GameObject& object = back.GetGameObject();
    UiText& text = Label(object, "text", RectLayout::Stretch(12.0f), "", theme_.bodySize);
    text.SetWrap(false);
    // The child's name is looked up by TextInput, so the two must change together. The typed text
    // is created before this one, which keeps it the first text control under the input.
    UiText& hint = Label(object, "placeholder", RectLayout::Stretch(12.0f), std::move(placeholder),
                         theme_.bodySize);
    hint.SetColor(theme_.textMuted);
    hint.SetWrap(false);
    return object.AddComponent<UiInputField>(&text, &hint);
}

UiImage& UIControls::Gauge(GameObject& parent, std::string name, const RectLayout& layout,
                           const UiColor& fill) const {
    // The returned image is the inner fill, so hiding or moving the whole gauge has to go through
    // its parent object. Neither image takes presses, so a gauge laid over a control does not
    // block it.
    UiImage& back = Panel(parent, std::move(name), layout, theme_.gaugeBackground);
    back.SetRaycastTarget(false);
    UiImage& bar = Panel(back.GetGameObject(), "fill", RectLayout::Stretch(), fill);
    bar.SetRaycastTarget(false);
    bar.SetFillMethod(UiFillMethod::Horizontal);
    bar.SetFillAmount(0.0f);
    return bar;
}

UiToggle& UIControls::Toggle(GameObject& parent, std::string name, const RectLayout& layout,
                             std::string label) const {
    // The whole row, label included, takes the press.
    GameObject& object =
        Panel(parent, std::move(name), layout, UiColor{0.0f, 0.0f, 0.0f, 0.0f}).GetGameObject();
    // The box is a square as high as the row, read straight from the layout's size. The layout
    // must therefore give its height there, as Sized and Across do; one stretched vertically holds
    // only a difference from the parent's height.
    const float box = layout.sizeDelta.y;
    UiImage& frame =
        Panel(object, "box", TopLeft({0.0f, 0.0f}, {box, box}), theme_.inputBackground);
    UiImage& check =
        Panel(frame.GetGameObject(), "check", RectLayout::Stretch(box * 0.2f), theme_.accent);
    check.SetRaycastTarget(false);
    // The label is made stretched and then given its real layout, which starts after the box and
    // is narrower by the same amount. In a row 300 wide and 40 high with a spacing of 8, it starts
    // at 48 and is 252 wide, ending at the row's right edge.
    Label(object, "label", RectLayout::Stretch(), std::move(label), theme_.bodySize)
        .GetGameObject()
        .GetComponent<RectTransform>()
        ->SetLayout({{0.0f, 0.0f},
                     {1.0f, 1.0f},
                     {0.0f, 0.0f},
                     {box + theme_.spacing, 0.0f},
                     {-(box + theme_.spacing), 0.0f}});
    auto& toggle = object.AddComponent<UiToggle>();
    toggle.SetTargetGraphic(&frame);
    toggle.SetGraphic(&check);
    return toggle;
}

void UIControls::KeepTranslated(UiText& text, const char* key, const std::string& prefix,
                                std::vector<std::string> formatArgs) {
    // Shown at once, before the component's first frame, so a screen built and read in the
    // same frame already holds its text.
    const std::string shown = LanguageManager::TextOrEnglish(key);
    // This replaces the control's whole text, so anything that must stay in front, such as an
    // icon, has to come in through `prefix`. Without arguments the table's text is used as it is
    // and never goes through the format step.
    text.SetText(prefix +
                 (formatArgs.empty() ? shown : LanguageManager::FillFormat(shown, formatArgs)));
    // The component is given the unfilled text, not the filled one, with the arguments kept beside
    // it. They are moved only now because the lines above still read them.
    auto& translated = text.GetGameObject().AddComponent<UILanguageText>(key, shown, prefix);
    translated.formatArgs = std::move(formatArgs);
}

UiText& UIControls::TextLabel(GameObject& parent, std::string name, const RectLayout& layout,
                              const char* key, float size, UiTextAlignment alignment) const {
    UiText& label = Label(parent, std::move(name), layout, "", size, alignment);
    KeepTranslated(label, key);
    return label;
}

UiText& UIControls::TextPointer(GameObject& parent, std::string name, const RectLayout& layout,
                                const char* icon, const char* key) const {
    UiText& pointer = Pointer(parent, std::move(name), layout, icon, "");
    // The icon is passed again as the prefix because KeepTranslated overwrites the text Pointer
    // has just set.
    KeepTranslated(pointer, key, std::string(icon) + " ");
    return pointer;
}

UiButton& UIControls::TextButton(GameObject& parent, std::string name, const RectLayout& layout,
                                 const char* key, ButtonStyle style, const char* icon) const {
    UiButton& button = Button(parent, std::move(name), layout, "", style);
    // The lookup is dereferenced unchecked, which holds because Button always creates a label,
    // even for an empty text.
    KeepTranslated(*button.GetGameObject().GetComponentInChildren<UiText>(true), key,
                   icon != nullptr ? std::string(icon) + " " : std::string());
    return button;
}

UiToggle& UIControls::TextToggle(GameObject& parent, std::string name, const RectLayout& layout,
                                 const char* key) const {
    UiToggle& toggle = Toggle(parent, std::move(name), layout, "");
    KeepTranslated(*toggle.GetGameObject().GetComponentInChildren<UiText>(true), key);
    return toggle;
}

UiInputField& UIControls::TextInput(GameObject& parent, std::string name, const RectLayout& layout,
                                    const char* placeholderKey) const {
    UiInputField& input = Input(parent, std::move(name), layout, "");
    // An input has two texts, and a search for the first could return the one the player types
    // into, so the hint is found by its name.
    KeepTranslated(*input.GetGameObject().FindChild("placeholder")->GetComponent<UiText>(),
                   placeholderKey);
    return input;
}

} // namespace qelmo
