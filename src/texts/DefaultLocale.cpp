/*
 * Builds the general English texts and hands them out as one shared, read-only table. The first
 * call of Texts runs BuildTexts, and later calls return the same vector. LanguageManager reads it
 * in three ways: Start copies the pairs into the live table, AddNewLanguage uses them to fill the
 * gaps of a language, and FormatText searches them when the live table lacks a key.
 */
#include "texts/DefaultLocale.hpp"

namespace qelmo {

namespace {

// The pairs form a list and not a map, so their order is kept: AddNewLanguage appends missing
// entries in this order. Nothing here checks for a repeated key. Keep keys unique, since Start
// would let the last text win while FormatText takes the first that is not empty.
std::vector<DefaultLocale::Entry> BuildTexts() {
    // These three names are each used twice, for a title and inside an error text, so changing one
    // here changes both: "Stamina" is the title and also ends "Not enough Stamina".
    const std::string softCurrency = "Gold(s)";
    const std::string hardCurrency = "Gem(s)";
    const std::string stageStamina = "Stamina";
    return {
        {"TEXT_TITLE_INFO_DIALOG", "Info"},
        {"TEXT_TITLE_ERROR_DIALOG", "Error"},
        {"TEXT_TITLE_PROFILE_NAME_DIALOG", "Name"},
        {"TEXT_CONTENT_PROFILE_NAME_DIALOG", "Enter your name"},
        {"TEXT_PLACE_HOLDER_PROFILE_NAME", "Enter your name..."},
        {"TEXT_TITLE_SOFT_CURRENCY", softCurrency},
        {"TEXT_TITLE_HARD_CURRENCY", hardCurrency},
        {"TEXT_TITLE_STAGE_STAMINA", stageStamina},
        {"TEXT_COMBAT_MISS", "Miss"},
        {"TEXT_TITLE_LEVEL", "Level"},
        {"TEXT_TITLE_COLLECT_EXP", "Collect Exp"},
        {"TEXT_TITLE_EVOLVE_PRICE", "Evolve Price"},
        {"TEXT_TITLE_NEXT_EXP", "Next Exp"},
        {"TEXT_TITLE_REQUIRE_EXP", "Require Exp"},
        {"TEXT_TITLE_PRICE", "Price"},
        {"TEXT_TITLE_REWARD_EXP", "Reward Exp"},
        {"TEXT_TITLE_LEVEL_UP_PRICE", "Level Up Price"},
        {"TEXT_TITLE_EXP_MAX", "Max"},
        {"TEXT_TITLE_ATTRIBUTE_HP", "Hp"},
        {"TEXT_TITLE_ATTRIBUTE_PATK", "P.Atk"},
        {"TEXT_TITLE_ATTRIBUTE_PDEF", "P.Def"},
        {"TEXT_TITLE_ATTRIBUTE_MATK", "M.Atk"},
        {"TEXT_TITLE_ATTRIBUTE_MDEF", "M.Def"},
        {"TEXT_TITLE_ATTRIBUTE_SPD", "Speed"},
        {"TEXT_TITLE_ATTRIBUTE_EVA", "Evasion"},
        {"TEXT_TITLE_ATTRIBUTE_ACC", "Accuracy"},
        {"TEXT_TITLE_ATTRIBUTE_HP_RATE", "Hp Rate"},
        {"TEXT_TITLE_ATTRIBUTE_PATK_RATE", "P.Atk Rate"},
        {"TEXT_TITLE_ATTRIBUTE_PDEF_RATE", "P.Def Rate"},
        {"TEXT_TITLE_ATTRIBUTE_MATK_RATE", "M.Atk Rate"},
        {"TEXT_TITLE_ATTRIBUTE_MDEF_RATE", "M.Def Rate"},
        {"TEXT_TITLE_ATTRIBUTE_SPD_RATE", "Speed Rate"},
        {"TEXT_TITLE_ATTRIBUTE_EVA_RATE", "Evasion Rate"},
        {"TEXT_TITLE_ATTRIBUTE_ACC_RATE", "Accuracy Rate"},
        {"TEXT_TITLE_ATTRIBUTE_CRIT_CHANCE", "Critical Chance"},
        {"TEXT_TITLE_ATTRIBUTE_CRIT_DAMAGE_RATE", "Critical Damage Rate"},
        {"TEXT_TITLE_ATTRIBUTE_BLOCK_CHANCE", "Block Chance"},
        {"TEXT_TITLE_ATTRIBUTE_BLOCK_DAMAGE_RATE", "Block Damage Rate"},
        {"FORMAT_FORMAT_INFO", "{0}{1}"},
        {"FORMAT_FORMAT_ATTRIBUTE", "{0}: {1}{2}"},
        {"FORMAT_FORMAT_BONUS", "{0}{1}"},
        {"ERROR_EMPTY_USERNAME_OR_PASSWORD", "Username or password is empty"},
        {"ERROR_EXISTED_USERNAME", "Username is already used"},
        {"ERROR_EMPTY_PROFILE_NAME", "Name is empty"},
        {"ERROR_EXISTED_PROFILE_NAME", "Name is already used"},
        {"ERROR_INVALID_USERNAME_OR_PASSWORD", "Username or password is invalid"},
        {"ERROR_INVALID_LOGIN_TOKEN", "Invalid login token"},
        {"ERROR_INVALID_PLAYER_DATA", "Invalid player data"},
        {"ERROR_INVALID_PLAYER_ITEM_DATA", "Invalid player item data"},
        {"ERROR_INVALID_ITEM_DATA", "Invalid item data"},
        {"ERROR_INVALID_FORMATION_DATA", "Invalid formation data"},
        {"ERROR_INVALID_STAGE_DATA", "Invalid stage data"},
        {"ERROR_INVALID_LOOT_BOX_DATA", "Invalid loot box data"},
        {"ERROR_INVALID_EQUIP_POSITION", "Invalid equip position"},
        {"ERROR_INVALID_BATTLE_SESSION", "Invalid battle session"},
        // Built from the English names once; a language that wants them translated lists
        // them itself.
        {"ERROR_NOT_ENOUGH_SOFT_CURRENCY", "Not enough " + softCurrency},
        {"ERROR_NOT_ENOUGH_HARD_CURRENCY", "Not enough " + hardCurrency},
        {"ERROR_NOT_ENOUGH_STAGE_STAMINA", "Not enough " + stageStamina},
        {"ERROR_NOT_ENOUGH_ITEMS", "Not enough items"},
        {"ERROR_CANNOT_EVOLVE", "Cannot evolve"},
        {"ERROR_NOT_AVAILABLE", "Services not available"},
        {"ERROR_UNKNOW", "Unknow Error"},
    };
}

} // namespace

const std::vector<DefaultLocale::Entry>& DefaultLocale::Texts() {
    // A function-local static is built on the first call, even when that call comes from another
    // file's static initialiser, and C++ makes concurrent first calls wait for it. The returned
    // reference stays valid until the program's statics are destroyed.
    static const std::vector<Entry> texts = BuildTexts();
    return texts;
}

} // namespace qelmo
