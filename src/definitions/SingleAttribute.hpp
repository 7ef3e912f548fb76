// The float twin of Int32Attribute; no shipped definition uses it.
#pragma once

#include "definitions/Attribute.hpp"

namespace qelmo {

class SingleAttribute final : public Attribute<float> {
public:
    using Attribute<float>::Attribute;
    SingleAttribute(const SingleAttribute&) = default;
    SingleAttribute& operator=(const SingleAttribute&) = default;

    float Calculate(int currentLevel, int maxLevel) const override;
    std::string ToJson() const override;
    SingleAttribute Clone() const { return *this; }
};

SingleAttribute operator*(const SingleAttribute& curve, float multiplier);

} // namespace qelmo
