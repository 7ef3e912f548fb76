/*
 * Lets arithmetic and text output walk the twenty stats by index instead of naming each one.
 * Fields() sets the order; the field names and title keys are parallel tables, and the first
 * kBaseStatCount entries must remain the base stats because rounding and percent display depend on
 * that split.
 */
#include "definitions/CalculationAttributes.hpp"

#include "texts/LanguageManager.hpp"

#include <cmath>

namespace qelmo {

namespace {

using Block = CalculationAttributes;

// Entry i titles entry i of Fields(). A key moved on its own would put the wrong title on a value
// without any compile error.
constexpr std::array<const char*, Block::kFieldCount> kTitleKeys = {
    "TEXT_TITLE_ATTRIBUTE_HP",           "TEXT_TITLE_ATTRIBUTE_PATK",
    "TEXT_TITLE_ATTRIBUTE_PDEF",         "TEXT_TITLE_ATTRIBUTE_MATK",
    "TEXT_TITLE_ATTRIBUTE_MDEF",         "TEXT_TITLE_ATTRIBUTE_SPD",
    "TEXT_TITLE_ATTRIBUTE_EVA",          "TEXT_TITLE_ATTRIBUTE_ACC",
    "TEXT_TITLE_ATTRIBUTE_HP_RATE",      "TEXT_TITLE_ATTRIBUTE_PATK_RATE",
    "TEXT_TITLE_ATTRIBUTE_PDEF_RATE",    "TEXT_TITLE_ATTRIBUTE_MATK_RATE",
    "TEXT_TITLE_ATTRIBUTE_MDEF_RATE",    "TEXT_TITLE_ATTRIBUTE_SPD_RATE",
    "TEXT_TITLE_ATTRIBUTE_EVA_RATE",     "TEXT_TITLE_ATTRIBUTE_ACC_RATE",
    "TEXT_TITLE_ATTRIBUTE_CRIT_CHANCE",  "TEXT_TITLE_ATTRIBUTE_CRIT_DAMAGE_RATE",
    "TEXT_TITLE_ATTRIBUTE_BLOCK_CHANCE", "TEXT_TITLE_ATTRIBUTE_BLOCK_DAMAGE_RATE",
};

} // namespace

const std::array<float Block::*, Block::kFieldCount>& Block::Fields() {
    // Static storage keeps the returned reference valid after the call.
    static constexpr std::array<float Block::*, kFieldCount> fields = {
        &Block::hp,          &Block::pAtk,
        &Block::pDef,        &Block::mAtk,
        &Block::mDef,        &Block::spd,
        &Block::eva,         &Block::acc,
        &Block::hpRate,      &Block::pAtkRate,
        &Block::pDefRate,    &Block::mAtkRate,
        &Block::mDefRate,    &Block::spdRate,
        &Block::evaRate,     &Block::accRate,
        &Block::critChance,  &Block::critDamageRate,
        &Block::blockChance, &Block::blockDamageRate,
    };
    return fields;
}

// Names match Fields() by position, so both tables must be reordered together.
const std::array<const char*, Block::kFieldCount>& Block::FieldNames() {
    static constexpr std::array<const char*, kFieldCount> names = {
        "hp",          "pAtk",
        "pDef",        "mAtk",
        "mDef",        "spd",
        "eva",         "acc",
        "hpRate",      "pAtkRate",
        "pDefRate",    "mAtkRate",
        "mDefRate",    "spdRate",
        "evaRate",     "accRate",
        "critChance",  "critDamageRate",
        "blockChance", "blockDamageRate",
    };
    return names;
}

std::string Block::GetDescription(const CalculationAttributes& bonusAttributes) const {
    std::string text;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const float own = this->*Fields()[i];
        const float bonus = bonusAttributes.*Fields()[i];
        // Each value is tested alone, not their sum: an own value of 5 with a bonus of -5 still
        // gets a line.
        if (own == 0 && bonus == 0) {
            continue;
        }
        const bool asPercent = i >= kBaseStatCount;
        text += LanguageManager::FormatAttribute(kTitleKeys[i], own, bonus, asPercent);
        // The last field closes the text; every other line ends in a line feed.
        if (i + 1 < kFieldCount) {
            // Decided by the field's index, not by what was printed, so a text showing only hp
            // also ends in a line feed.
            text += '\n';
        }
    }
    return text;
}

// Adds field by field. Rates are summed as they are and not applied to the base stats here.
CalculationAttributes operator+(const CalculationAttributes& a, const CalculationAttributes& b) {
    CalculationAttributes result = a;
    for (float Block::*field : Block::Fields()) {
        result.*field += b.*field;
    }
    return result;
}

CalculationAttributes operator-(const CalculationAttributes& a, const CalculationAttributes& b) {
    CalculationAttributes result = a;
    for (float Block::*field : Block::Fields()) {
        result.*field -= b.*field;
    }
    return result;
}

// Rounds each base stat up after scaling: hp 101 x 0.5 = 50.5 becomes 51, while a rate of 0.25 x
// 0.5 stays 0.125. Negative stats round towards zero, so -50.5 becomes -50. Scaling in two steps
// can therefore give more than scaling once by the product.
CalculationAttributes operator*(const CalculationAttributes& a, float b) {
    CalculationAttributes result;
    for (std::size_t i = 0; i < Block::kFieldCount; ++i) {
        const float scaled = a.*Block::Fields()[i] * b;
        result.*Block::Fields()[i] = i < Block::kBaseStatCount ? std::ceil(scaled) : scaled;
    }
    return result;
}

} // namespace qelmo
