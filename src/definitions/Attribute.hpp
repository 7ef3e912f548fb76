// One growth curve: the value at level 1, the value at the maximum level and the exponent
// that bends the curve between them. Plain values; operations return new objects.
#pragma once

#include <string>

namespace qelmo {

template <class T> class Attribute {
public:
    T minValue{};
    T maxValue{};
    float growth = 0.0f;

    Attribute() = default;
    Attribute(T minimum, T maximum, float growthExponent)
        : minValue(minimum), maxValue(maximum), growth(growthExponent) {}
    virtual ~Attribute() = default;

    /// The value at `currentLevel` of a curve whose top is `maxLevel`. Levels above the top
    /// extend the curve; callers that must stay within it clamp first.
    virtual T Calculate(int currentLevel, int maxLevel) const = 0;
    /// `{"minValue":..,"maxValue":..,"growth":..}` without white space.
    virtual std::string ToJson() const = 0;

protected:
    Attribute(const Attribute&) = default;
    Attribute& operator=(const Attribute&) = default;
};

} // namespace qelmo
