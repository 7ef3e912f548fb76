// The whole-number growth curve behind stats, experience tables, prices and the stamina cap.
#pragma once

#include "definitions/Attribute.hpp"

namespace qelmo {

class Int32Attribute final : public Attribute<int> {
public:
    using Attribute<int>::Attribute;
    Int32Attribute(const Int32Attribute&) = default;
    Int32Attribute& operator=(const Int32Attribute&) = default;

    int Calculate(int currentLevel, int maxLevel) const override;
    std::string ToJson() const override;
    Int32Attribute Clone() const { return *this; }

    bool operator==(const Int32Attribute& other) const {
        return minValue == other.minValue && maxValue == other.maxValue && growth == other.growth;
    }
};

/// Both ends scaled and rounded to the nearest whole number, halves to even.
Int32Attribute operator*(const Int32Attribute& curve, float multiplier);

} // namespace qelmo
