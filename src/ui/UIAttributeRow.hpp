// The twenty stats in the order every stat screen shows them: the stat's field, its title
// key in the text table, whether it reads as a percentage, and its lowercase name (for
// control names).
#pragma once

#include "definitions/CalculationAttributes.hpp"
#include "texts/GameText.hpp"

#include <array>

namespace qelmo {

// One line of the stat table, letting a single loop build or fill every row without naming a stat
// in code.
struct UIAttributeRow {
    // A pointer to a member, not a value: `block.*row.field` reads this stat from whichever block
    // is being shown, so the table holds no numbers itself.
    float CalculationAttributes::*field;
    const char* titleKey;
    // Handed to the number formatter with the value. It is false for the eight flat stats and true
    // for the twelve rates and chances.
    bool asPercent;
    // Goes into object names, so "stats" and "hp" give "stats.hp". It must be unique in the table,
    // and changing it renames the controls.
    const char* name;
};

// The position here is also the index into the panel's containers and texts, so reordering entries
// reorders the rows. Keep the size equal to the number of entries: a shorter list still compiles,
// but leaves null member pointers at the end.
inline constexpr std::array<UIAttributeRow, 20> kAttributeRows{{
    {&CalculationAttributes::hp, GameText::TITLE_ATTRIBUTE_HP, false, "hp"},
    {&CalculationAttributes::pAtk, GameText::TITLE_ATTRIBUTE_PATK, false, "patk"},
    {&CalculationAttributes::pDef, GameText::TITLE_ATTRIBUTE_PDEF, false, "pdef"},
    {&CalculationAttributes::mAtk, GameText::TITLE_ATTRIBUTE_MATK, false, "matk"},
    {&CalculationAttributes::mDef, GameText::TITLE_ATTRIBUTE_MDEF, false, "mdef"},
    {&CalculationAttributes::spd, GameText::TITLE_ATTRIBUTE_SPD, false, "spd"},
    {&CalculationAttributes::eva, GameText::TITLE_ATTRIBUTE_EVA, false, "eva"},
    {&CalculationAttributes::acc, GameText::TITLE_ATTRIBUTE_ACC, false, "acc"},
    {&CalculationAttributes::hpRate, GameText::TITLE_ATTRIBUTE_HP_RATE, true, "hprate"},
    {&CalculationAttributes::pAtkRate, GameText::TITLE_ATTRIBUTE_PATK_RATE, true, "patkrate"},
    {&CalculationAttributes::pDefRate, GameText::TITLE_ATTRIBUTE_PDEF_RATE, true, "pdefrate"},
    {&CalculationAttributes::mAtkRate, GameText::TITLE_ATTRIBUTE_MATK_RATE, true, "matkrate"},
    {&CalculationAttributes::mDefRate, GameText::TITLE_ATTRIBUTE_MDEF_RATE, true, "mdefrate"},
    {&CalculationAttributes::spdRate, GameText::TITLE_ATTRIBUTE_SPD_RATE, true, "spdrate"},
    {&CalculationAttributes::evaRate, GameText::TITLE_ATTRIBUTE_EVA_RATE, true, "evarate"},
    {&CalculationAttributes::accRate, GameText::TITLE_ATTRIBUTE_ACC_RATE, true, "accrate"},
    {&CalculationAttributes::critChance, GameText::TITLE_ATTRIBUTE_CRIT_CHANCE, true, "crit"},
    {&CalculationAttributes::critDamageRate, GameText::TITLE_ATTRIBUTE_CRIT_DAMAGE_RATE, true,
     "critdamage"},
    {&CalculationAttributes::blockChance, GameText::TITLE_ATTRIBUTE_BLOCK_CHANCE, true, "block"},
    {&CalculationAttributes::blockDamageRate, GameText::TITLE_ATTRIBUTE_BLOCK_DAMAGE_RATE, true,
     "blockdamage"},
}};

} // namespace qelmo
