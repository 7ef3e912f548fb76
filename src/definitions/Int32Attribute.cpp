#include "definitions/Int32Attribute.hpp"

#include "definitions/CurveShape.hpp"
#include "definitions/JsonText.hpp"

#include <cmath>

namespace qelmo {

namespace {

// nearbyint under the default rounding mode rounds halves to the even neighbour.
int RoundHalfToEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

int Int32Attribute::Calculate(int currentLevel, int maxLevel) const {
    const CurveShape::Position at = CurveShape::Locate(currentLevel, maxLevel, growth);
    if (at.atMinimum) {
        return minValue;
    }
    if (at.atMaximum) {
        return maxValue;
    }
    const int difference = maxValue - minValue;
    return minValue + RoundHalfToEven(at.shape * static_cast<float>(difference));
}

std::string Int32Attribute::ToJson() const {
    return JsonText::ObjectWriter()
        .Int("minValue", minValue)
        .Int("maxValue", maxValue)
        .Float("growth", growth)
        .Finish();
}

Int32Attribute operator*(const Int32Attribute& curve, float multiplier) {
    Int32Attribute result = curve.Clone();
    result.minValue = RoundHalfToEven(static_cast<float>(curve.minValue) * multiplier);
    result.maxValue = RoundHalfToEven(static_cast<float>(curve.maxValue) * multiplier);
    return result;
}

} // namespace qelmo
