#include "battle/rules/TotalAttributes.hpp"

#include <cmath>

namespace qelmo {

namespace {

void Raise(float& stat, float& rate) {
    // The product is rounded up as a float: 100 x 0.15 is 15.000001 and gives 16.
    stat += std::ceil(stat * rate);
    rate = 0;
}

} // namespace

CalculationAttributes ApplyAttributeRates(CalculationAttributes sum) {
    Raise(sum.hp, sum.hpRate);
    Raise(sum.pAtk, sum.pAtkRate);
    Raise(sum.pDef, sum.pDefRate);
    Raise(sum.mAtk, sum.mAtkRate);
    Raise(sum.mDef, sum.mDefRate);
    Raise(sum.spd, sum.spdRate);
    Raise(sum.eva, sum.evaRate);
    Raise(sum.acc, sum.accRate);
    return sum;
}

} // namespace qelmo
