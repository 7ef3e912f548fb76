// A text measurer for headless runs and tests: every character (code point, so a multi-byte
// letter counts once) is the same width. Results are simple to predict in tests: at font size
// 20 a character is 10 wide and a line 25 tall.
#pragma once

#include "engine/ui/TextMeasurer.hpp"

namespace qelmo {

class FixedWidthTextMeasurer final : public TextMeasurer {
public:
    static constexpr float kAdvancePerSize = 0.5f;
    static constexpr float kLineHeightPerSize = 1.25f;

    float Width(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override { return fontSize * kLineHeightPerSize; }
};

} // namespace qelmo
