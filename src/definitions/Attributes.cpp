/*
 * Handles the eight curves through one table of member pointers, so evaluating, re-basing and
 * scaling are each a single loop. A new curve must be added to Curves(), CurveNames() and
 * kCurveCount together.
 */
#include "definitions/Attributes.hpp"

namespace qelmo {

const std::array<Int32Attribute Attributes::*, Attributes::kCurveCount>& Attributes::Curves() {
    static constexpr std::array<Int32Attribute Attributes::*, kCurveCount> curves = {
        &Attributes::hp,   &Attributes::pAtk, &Attributes::pDef, &Attributes::mAtk,
        &Attributes::mDef, &Attributes::spd,  &Attributes::eva,  &Attributes::acc,
    };
    return curves;
}

const std::array<const char*, Attributes::kCurveCount>& Attributes::CurveNames() {
    static constexpr std::array<const char*, kCurveCount> names = {
        "hp", "pAtk", "pDef", "mAtk", "mDef", "spd", "eva", "acc",
    };
    return names;
}

CalculationAttributes Attributes::CreateCalculationAttributes(int currentLevel,
                                                              int maxLevel) const {
    CalculationAttributes block;
    for (std::size_t i = 0; i < kCurveCount; ++i) {
        // Pairs curve and field by index, so Curves() must keep the order of the first eight
        // entries of Fields(). The other twelve fields keep their initial 0.
        block.*CalculationAttributes::Fields()[i] =
            static_cast<float>((this->*Curves()[i]).Calculate(currentLevel, maxLevel));
    }
    return block;
}

Attributes Attributes::CreateOverrideMaxLevelAttributes(int defaultMaxLevel,
                                                        int newMaxLevel) const {
    // The copy carries minValue and growth over; only the tops change. They are evaluated on this
    // object's curves, with the new cap as the level and the old cap as the top.
    Attributes result = Clone();
    for (Int32Attribute Attributes::*curve : Curves()) {
        (result.*curve).maxValue = (this->*curve).Calculate(newMaxLevel, defaultMaxLevel);
    }
    return result;
}

Attributes operator*(const Attributes& set, float b) {
    Attributes result;
    for (Int32Attribute Attributes::*curve : Attributes::Curves()) {
        result.*curve = set.*curve * b;
    }
    return result;
}

} // namespace qelmo
