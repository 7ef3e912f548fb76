// A flat block of twenty stats: the eight base stats, their eight rates, and the critical
// and block values. Stats meet as these blocks wherever they are added up: owned items,
// equipment bonuses, buffs, battle units and item cards.
#pragma once

#include <array>
#include <string>

namespace qelmo {

struct CalculationAttributes {
    float hp = 0;
    float pAtk = 0;
    float pDef = 0;
    float mAtk = 0;
    float mDef = 0;
    float spd = 0;
    float eva = 0;
    float acc = 0;
    float hpRate = 0;
    float pAtkRate = 0;
    float pDefRate = 0;
    float mAtkRate = 0;
    float mDefRate = 0;
    float spdRate = 0;
    float evaRate = 0;
    float accRate = 0;
    float critChance = 0;
    float critDamageRate = 0;
    float blockChance = 0;
    float blockDamageRate = 0;

    static constexpr std::size_t kFieldCount = 20;
    /// The first eight fields are the base stats; the rest are rates and chances.
    static constexpr std::size_t kBaseStatCount = 8;

    /// The twenty fields in their fixed order, with their names as authored in content.
    static const std::array<float CalculationAttributes::*, kFieldCount>& Fields();
    static const std::array<const char*, kFieldCount>& FieldNames();

    CalculationAttributes Clone() const { return *this; }

    /// The item-card text: one line per field whose own or bonus value is not zero.
    std::string GetDescription(const CalculationAttributes& bonusAttributes) const;

    bool operator==(const CalculationAttributes&) const = default;
};

CalculationAttributes operator+(const CalculationAttributes& a, const CalculationAttributes& b);
CalculationAttributes operator-(const CalculationAttributes& a, const CalculationAttributes& b);
/// Base stats scaled and rounded up to whole numbers; rates and chances scaled plainly.
CalculationAttributes operator*(const CalculationAttributes& a, float b);

} // namespace qelmo
