// Builds the stock controls in the theme's look: panels, labels, icons, buttons, text inputs
// and gauges, each a new object under a parent with its own rectangle. Every control a
// player can use is given its stable name ("<screen>.<control>", lowercase, dotted) as its
// object name; the UI driver and the tests find it by that name and read its visible text
// from the first text control on it or below it. The Text... forms make the same controls
// with a fixed text under a key of the text table (ScreenText): they show it in the current
// language and follow the player's language changes.
#pragma once

#include "engine/ui/RectLayout.hpp"
#include "engine/ui/UiDrawList.hpp"
#include "ui/UITheme.hpp"

#include <string>
#include <vector>

namespace qelmo {

class GameObject;
class RectTransform;
class UiBoxLayout;
class UiButton;
class UiGridLayout;
class UiImage;
class UiInputField;
class UiText;
class UiToggle;

class UIControls {
public:
    enum class ButtonStyle { Primary, Secondary, Danger };

    explicit UIControls(const UITheme& theme = UITheme::Default()) : theme_(theme) {}
    const UITheme& Theme() const { return theme_; }

    /// An object with a rectangle and nothing drawn (a group to lay others out in).
    RectTransform& Group(GameObject& parent, std::string name, const RectLayout& layout) const;
    /// A group that lays its children out left to right, the theme's spacing apart; a child
    /// is made with the layout `Sized(size)`, or `RectLayout::Stretch()` to share the room
    /// left. `SetPortraitAxis`, `SetWrap` and the alignments of the returned box reflow it.
    UiBoxLayout& Row(GameObject& parent, std::string name, const RectLayout& layout) const;
    /// The same, top to bottom.
    UiBoxLayout& Column(GameObject& parent, std::string name, const RectLayout& layout) const;
    /// A group that lays children of `cellSize` out in as many columns as its width holds,
    /// the theme's spacing apart, and grows down to hold them (its width must stretch).
    UiGridLayout& Grid(GameObject& parent, std::string name, const RectLayout& layout,
                       glm::vec2 cellSize) const;
    /// A window of `size` centred on the parent (moved by `offset`); while the canvas is taller
    /// than wide it spans the parent's width instead (the theme's spacing from each edge),
    /// `portraitHeight` tall.
    /// Its children stack top to bottom inside the theme's padding, each as wide as the
    /// window: make them with `Across(height)`, or `RectLayout::Stretch()` to take the height
    /// the others leave.
    UiBoxLayout& Window(GameObject& parent, std::string name, glm::vec2 size, float portraitHeight,
                        const UiColor& color, glm::vec2 offset = {0.0f, 0.0f}) const;
    /// A row of buttons of the theme's button height, made with `Sized`, centred in a column
    /// as wide as the row; the buttons that do not fit go on below, centred too, so buttons
    /// side by side on a desktop fit a phone held upright.
    UiBoxLayout& ButtonRow(GameObject& parent, std::string name) const;
    /// Lays `object` out over the whole parent under the top bar, which is taller while the
    /// window is taller than wide.
    void KeepBelowTopBar(GameObject& object) const;
    /// A filled rectangle that catches presses, so what lies under it is not pressed.
    UiImage& Panel(GameObject& parent, std::string name, const RectLayout& layout,
                   const UiColor& color) const;
    /// A text in the theme's text colour.
    UiText& Label(GameObject& parent, std::string name, const RectLayout& layout, std::string text,
                  float size, UiTextAlignment alignment = UiTextAlignment::Left) const;
    /// A tutorial pointer or hint: `icon` then `text`, in the pointer colour so it stands out
    /// from the screen's own labels.
    UiText& Pointer(GameObject& parent, std::string name, const RectLayout& layout,
                    const char* icon, const std::string& text) const;
    /// One glyph of the icon font (UIIcon), centred.
    UiText& Icon(GameObject& parent, std::string name, const RectLayout& layout, const char* icon,
                 const UiColor& color, float size) const;
    /// A button with a centred label (its visible text); `name` is its stable name.
    UiButton& Button(GameObject& parent, std::string name, const RectLayout& layout,
                     std::string label, ButtonStyle style = ButtonStyle::Primary) const;
    /// A single-line text input; `name` is its stable name.
    UiInputField& Input(GameObject& parent, std::string name, const RectLayout& layout,
                        std::string placeholder) const;
    /// A bar filled from the left (SetFillAmount on the returned fill).
    UiImage& Gauge(GameObject& parent, std::string name, const RectLayout& layout,
                   const UiColor& fill) const;
    /// An on/off switch with a label; `name` is its stable name.
    UiToggle& Toggle(GameObject& parent, std::string name, const RectLayout& layout,
                     std::string label) const;

    /// The keyed forms of Label, Pointer, Button, Toggle and Input: the text is the table's
    /// text under `key`, in the current language.
    UiText& TextLabel(GameObject& parent, std::string name, const RectLayout& layout,
                      const char* key, float size,
                      UiTextAlignment alignment = UiTextAlignment::Left) const;
    UiText& TextPointer(GameObject& parent, std::string name, const RectLayout& layout,
                        const char* icon, const char* key) const;
    /// `icon`, when given, goes before the text.
    UiButton& TextButton(GameObject& parent, std::string name, const RectLayout& layout,
                         const char* key, ButtonStyle style = ButtonStyle::Primary,
                         const char* icon = nullptr) const;
    UiToggle& TextToggle(GameObject& parent, std::string name, const RectLayout& layout,
                         const char* key) const;
    UiInputField& TextInput(GameObject& parent, std::string name, const RectLayout& layout,
                            const char* placeholderKey) const;
    /// Keeps `text` in the current language: the table's text under `key`, after `prefix`;
    /// with `formatArgs`, the key's format filled with them.
    static void KeepTranslated(UiText& text, const char* key, const std::string& prefix = {},
                               std::vector<std::string> formatArgs = {});

    /// A child of a row, column or grid, `size` big: the container places it.
    static RectLayout Sized(glm::vec2 size);
    /// A child of a column `height` tall and as wide as the column.
    static RectLayout Across(float height);
    /// A layout `size` big whose top-left corner sits at `position` inside the parent.
    static RectLayout TopLeft(glm::vec2 position, glm::vec2 size);
    /// A layout `size` big centred on the parent's centre, moved by `offset`.
    static RectLayout Centered(glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f});

private:
    const UiColor& ButtonColor(ButtonStyle style) const;

    const UITheme& theme_;
};

} // namespace qelmo
