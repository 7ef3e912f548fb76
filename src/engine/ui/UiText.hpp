// A run of text in its object's rectangle: UTF-8, a size in canvas units, a colour, horizontal
// and vertical alignment and optional wrapping at the rectangle's width. Texts do not catch
// presses unless made raycast targets, so a label never hides the control under it. A text
// input shows its caret through the text it edits (SetCaret).
#pragma once

#include "engine/ui/UiGraphic.hpp"

#include <optional>
#include <string>

namespace qelmo {

class UiText : public UiGraphic {
public:
    static constexpr UiColor kDefaultColor{0.12f, 0.12f, 0.12f, 1.0f};

    explicit UiText(std::string text = {}, float fontSize = 24.0f,
                    const UiColor& color = kDefaultColor)
        : UiGraphic(color, false), text_(std::move(text)), fontSize_(fontSize) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// Canvas units.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    UiTextAlignment Alignment() const { return alignment_; }
    void SetAlignment(UiTextAlignment alignment) { alignment_ = alignment; }
    UiVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(UiVerticalAlignment alignment) { verticalAlignment_ = alignment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    /// Draws a caret before the character at byte `index` of the text (on its first line);
    /// none: no caret.
    void SetCaret(std::optional<std::size_t> index) { caret_ = index; }
    std::optional<std::size_t> Caret() const { return caret_; }

    void Draw(const UiDrawContext& context) const override;

private:
    UiQuad CaretQuad(const UiDrawContext& context, const UiTextRun& run) const;

    std::string text_;
    float fontSize_;
    UiTextAlignment alignment_ = UiTextAlignment::Left;
    UiVerticalAlignment verticalAlignment_ = UiVerticalAlignment::Middle;
    bool wrap_ = true;
    std::optional<std::size_t> caret_;
};

} // namespace qelmo
