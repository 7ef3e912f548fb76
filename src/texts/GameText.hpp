// Names of the keys of the text table, so code never spells a key by hand. Error keys are
// the service's error codes and are named there, not here.
#pragma once

namespace qelmo::GameText {

// These are beginnings of keys, not whole keys. The constants below spell their prefix out in
// full, so changing one of these three renames no key.
inline constexpr const char* TEXT_PREFIX = "TEXT_";
inline constexpr const char* VALUE_PREFIX = "VALUE_";
inline constexpr const char* FORMAT_PREFIX = "FORMAT_";

// Each value must match a key of DefaultLocale's table letter for letter. A misspelt one still
// compiles, but GetText answers an unknown key with the empty text. The constant's name drops the
// leading TEXT_ that the value keeps.
inline constexpr const char* TITLE_INFO_DIALOG = "TEXT_TITLE_INFO_DIALOG";
inline constexpr const char* TITLE_ERROR_DIALOG = "TEXT_TITLE_ERROR_DIALOG";
inline constexpr const char* TITLE_PROFILE_NAME_DIALOG = "TEXT_TITLE_PROFILE_NAME_DIALOG";
inline constexpr const char* CONTENT_PROFILE_NAME_DIALOG = "TEXT_CONTENT_PROFILE_NAME_DIALOG";
inline constexpr const char* PLACE_HOLDER_PROFILE_NAME = "TEXT_PLACE_HOLDER_PROFILE_NAME";
inline constexpr const char* TITLE_SOFT_CURRENCY = "TEXT_TITLE_SOFT_CURRENCY";
inline constexpr const char* TITLE_HARD_CURRENCY = "TEXT_TITLE_HARD_CURRENCY";
inline constexpr const char* TITLE_STAGE_STAMINA = "TEXT_TITLE_STAGE_STAMINA";
inline constexpr const char* COMBAT_MISS = "TEXT_COMBAT_MISS";
inline constexpr const char* TITLE_LEVEL = "TEXT_TITLE_LEVEL";
inline constexpr const char* TITLE_COLLECT_EXP = "TEXT_TITLE_COLLECT_EXP";
inline constexpr const char* TITLE_EVOLVE_PRICE = "TEXT_TITLE_EVOLVE_PRICE";
inline constexpr const char* TITLE_NEXT_EXP = "TEXT_TITLE_NEXT_EXP";
inline constexpr const char* TITLE_REQUIRE_EXP = "TEXT_TITLE_REQUIRE_EXP";
inline constexpr const char* TITLE_PRICE = "TEXT_TITLE_PRICE";
inline constexpr const char* TITLE_REWARD_EXP = "TEXT_TITLE_REWARD_EXP";
inline constexpr const char* TITLE_LEVEL_UP_PRICE = "TEXT_TITLE_LEVEL_UP_PRICE";
inline constexpr const char* TITLE_EXP_MAX = "TEXT_TITLE_EXP_MAX";
// Pass these as the `key` of FormatAttribute or FormatInfo, which look the title up themselves.
// TITLE_ATTRIBUTE_HP with 120 and a bonus of 5 gives "Hp: 120+5" in English.
inline constexpr const char* TITLE_ATTRIBUTE_HP = "TEXT_TITLE_ATTRIBUTE_HP";
inline constexpr const char* TITLE_ATTRIBUTE_PATK = "TEXT_TITLE_ATTRIBUTE_PATK";
inline constexpr const char* TITLE_ATTRIBUTE_PDEF = "TEXT_TITLE_ATTRIBUTE_PDEF";
inline constexpr const char* TITLE_ATTRIBUTE_MATK = "TEXT_TITLE_ATTRIBUTE_MATK";
inline constexpr const char* TITLE_ATTRIBUTE_MDEF = "TEXT_TITLE_ATTRIBUTE_MDEF";
inline constexpr const char* TITLE_ATTRIBUTE_SPD = "TEXT_TITLE_ATTRIBUTE_SPD";
inline constexpr const char* TITLE_ATTRIBUTE_EVA = "TEXT_TITLE_ATTRIBUTE_EVA";
inline constexpr const char* TITLE_ATTRIBUTE_ACC = "TEXT_TITLE_ATTRIBUTE_ACC";
// A rate has a title of its own and is not built from the plain attribute's, so a language that
// translates "Hp" must list "Hp Rate" as well.
inline constexpr const char* TITLE_ATTRIBUTE_HP_RATE = "TEXT_TITLE_ATTRIBUTE_HP_RATE";
inline constexpr const char* TITLE_ATTRIBUTE_PATK_RATE = "TEXT_TITLE_ATTRIBUTE_PATK_RATE";
inline constexpr const char* TITLE_ATTRIBUTE_PDEF_RATE = "TEXT_TITLE_ATTRIBUTE_PDEF_RATE";
inline constexpr const char* TITLE_ATTRIBUTE_MATK_RATE = "TEXT_TITLE_ATTRIBUTE_MATK_RATE";
inline constexpr const char* TITLE_ATTRIBUTE_MDEF_RATE = "TEXT_TITLE_ATTRIBUTE_MDEF_RATE";
inline constexpr const char* TITLE_ATTRIBUTE_SPD_RATE = "TEXT_TITLE_ATTRIBUTE_SPD_RATE";
inline constexpr const char* TITLE_ATTRIBUTE_EVA_RATE = "TEXT_TITLE_ATTRIBUTE_EVA_RATE";
inline constexpr const char* TITLE_ATTRIBUTE_ACC_RATE = "TEXT_TITLE_ATTRIBUTE_ACC_RATE";
inline constexpr const char* TITLE_ATTRIBUTE_CRIT_CHANCE = "TEXT_TITLE_ATTRIBUTE_CRIT_CHANCE";
inline constexpr const char* TITLE_ATTRIBUTE_CRIT_DAMAGE_RATE =
    "TEXT_TITLE_ATTRIBUTE_CRIT_DAMAGE_RATE";
inline constexpr const char* TITLE_ATTRIBUTE_BLOCK_CHANCE = "TEXT_TITLE_ATTRIBUTE_BLOCK_CHANCE";
inline constexpr const char* TITLE_ATTRIBUTE_BLOCK_DAMAGE_RATE =
    "TEXT_TITLE_ATTRIBUTE_BLOCK_DAMAGE_RATE";
// The key holds FORMAT twice, once as the prefix and once in its own name. {0} is the title and
// {1} the number.
inline constexpr const char* FORMAT_INFO = "FORMAT_FORMAT_INFO";
// {0} is the title, {1} the number and {2} the finished bonus, sign included, which is empty for a
// bonus of 0.
inline constexpr const char* FORMAT_ATTRIBUTE = "FORMAT_FORMAT_ATTRIBUTE";
// {0} is the sign and {1} the number without it, so a language can place the sign where it likes.
inline constexpr const char* FORMAT_BONUS = "FORMAT_FORMAT_BONUS";

} // namespace qelmo::GameText
