// How wide a string is and how tall a line is at a font size, so the UI can wrap text and
// place a text caret without knowing the font. The windowed renderer measures with its TTF
// font; headless runs and tests use FixedWidthTextMeasurer. Sizes and results are in the
// same unit (pixels on the window, or canvas units when the caller works in those).
#pragma once

#include <string_view>

namespace qelmo {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    /// The advance width of `utf8` drawn on one line at `fontSize`.
    virtual float Width(std::string_view utf8, float fontSize) const = 0;
    /// The distance from one line's top to the next line's top at `fontSize`.
    virtual float LineHeight(float fontSize) const = 0;
};

} // namespace qelmo
