// The eight authored stat curves of a character or piece of equipment. Never absent: every
// curve starts all-zero.
#pragma once

#include "definitions/CalculationAttributes.hpp"
#include "definitions/Int32Attribute.hpp"

#include <array>

namespace qelmo {

struct Attributes {
    Int32Attribute hp;
    Int32Attribute pAtk;
    Int32Attribute pDef;
    Int32Attribute mAtk;
    Int32Attribute mDef;
    Int32Attribute spd;
    Int32Attribute eva;
    Int32Attribute acc;

    static constexpr std::size_t kCurveCount = 8;
    /// The eight curves in their fixed order, with their names as authored in content.
    static const std::array<Int32Attribute Attributes::*, kCurveCount>& Curves();
    static const std::array<const char*, kCurveCount>& CurveNames();

    Attributes Clone() const { return *this; }

    /// The eight base stats at a level; every rate and chance is 0.
    CalculationAttributes CreateCalculationAttributes(int currentLevel, int maxLevel) const;
    /// Re-bases the curves onto another level cap: each new top is the old curve's value at
    /// `newMaxLevel`.
    Attributes CreateOverrideMaxLevelAttributes(int defaultMaxLevel, int newMaxLevel) const;
};

Attributes operator*(const Attributes& set, float b);

} // namespace qelmo
