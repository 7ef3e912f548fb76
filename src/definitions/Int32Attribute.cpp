#include "definitions/Int32Attribute.hpp"

#include "definitions/CurveShape.hpp"
#include "definitions/IntRange.hpp"
#include "definitions/JsonText.hpp"

#include <cmath>
#include <cstdint>

namespace qelmo {

namespace {

// nearbyint under the default rounding mode rounds halves to the even neighbour.
int RoundHalfToEven(float value) {
    return TruncateToInt(std::nearbyint(value));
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
    // The difference is exact in 64 bits; for every difference that fits 32 bits the float
    // product is the same as with a 32-bit difference.
    const std::int64_t difference = static_cast<std::int64_t>(maxValue) - minValue;
    const float step = at.shape * static_cast<float>(difference);
    // A curve driven far past its top can make the bend infinite; with no difference to
    // scale the value stays where it is.
    if (difference == 0 || std::isnan(step)) {
        return minValue;
    }
    return TruncateToInt(static_cast<double>(minValue) + std::nearbyint(step));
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
