/*
 * Measures by code points without any font: "né" at size 20 is 20 wide.
 */
#include "engine/ui/FixedWidthTextMeasurer.hpp"

#include "engine/ui/Utf8.hpp"

namespace qelmo {

float FixedWidthTextMeasurer::Width(std::string_view utf8, float fontSize) const {
    return static_cast<float>(Utf8::Length(utf8)) * fontSize * kAdvancePerSize;
}

} // namespace qelmo
