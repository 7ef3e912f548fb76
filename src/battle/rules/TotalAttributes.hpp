// A battle unit's total stats: its own stats, its equipment and its buffs added up, then
// each base stat raised by its own rate. Kept apart from the unit so the arithmetic (single
// precision, rounded up per stat) can be checked on plain blocks.
#pragma once

#include "definitions/CalculationAttributes.hpp"

namespace qelmo {

/// Raises hp, pAtk, pDef, mAtk, mDef, spd, eva and acc each by ceil(stat x its rate), then
/// zeroes the eight rates. Critical and block values pass through as they are.
CalculationAttributes ApplyAttributeRates(CalculationAttributes sum);

} // namespace qelmo
