/*
 * Gives a float value that runs from minValue to maxValue with level, along a curve whose position
 * comes from CurveShape.
 */
#include "definitions/SingleAttribute.hpp"

#include "definitions/CurveShape.hpp"
#include "definitions/JsonText.hpp"

namespace qelmo {

float SingleAttribute::Calculate(int currentLevel, int maxLevel) const {
    const CurveShape::Position at = CurveShape::Locate(currentLevel, maxLevel, growth);
    // Both ends return the authored value itself, so float rounding in the blend below cannot
    // shift them.
    if (at.atMinimum) {
        return minValue;
    }
    if (at.atMaximum) {
        return maxValue;
    }
    // With 10 to 20 and a shape of 0.25 this gives 12.5.
    return minValue + (maxValue - minValue) * at.shape;
}

std::string SingleAttribute::ToJson() const {
    return JsonText::ObjectWriter()
        .Float("minValue", minValue)
        .Float("maxValue", maxValue)
        .Float("growth", growth)
        .Finish();
}

// Only the ends are scaled; growth comes along with the clone, so the curve keeps its shape.
SingleAttribute operator*(const SingleAttribute& curve, float multiplier) {
    SingleAttribute result = curve.Clone();
    result.minValue = curve.minValue * multiplier;
    result.maxValue = curve.maxValue * multiplier;
    return result;
}

} // namespace qelmo
