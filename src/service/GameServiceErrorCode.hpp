// The error keys of the game service. A rule that fails answers with one of these texts;
// the client looks them up unchanged in its text table, so they must never change.
#pragma once

namespace qelmo {

struct GameServiceErrorCode {
    static constexpr const char* ERROR_PREFIX = "ERROR_";
    static constexpr const char* UNKNOW = "ERROR_UNKNOW";
    static constexpr const char* EMPTY_USERNAME_OR_PASSWORD = "ERROR_EMPTY_USERNAME_OR_PASSWORD";
    static constexpr const char* EXISTED_USERNAME = "ERROR_EXISTED_USERNAME";
    static constexpr const char* EMPTY_PROFILE_NAME = "ERROR_EMPTY_PROFILE_NAME";
    static constexpr const char* EXISTED_PROFILE_NAME = "ERROR_EXISTED_PROFILE_NAME";
    static constexpr const char* INVALID_USERNAME_OR_PASSWORD =
        "ERROR_INVALID_USERNAME_OR_PASSWORD";
    static constexpr const char* INVALID_LOGIN_TOKEN = "ERROR_INVALID_LOGIN_TOKEN";
    static constexpr const char* INVALID_PLAYER_DATA = "ERROR_INVALID_PLAYER_DATA";
    static constexpr const char* INVALID_PLAYER_ITEM_DATA = "ERROR_INVALID_PLAYER_ITEM_DATA";
    static constexpr const char* INVALID_ITEM_DATA = "ERROR_INVALID_ITEM_DATA";
    static constexpr const char* INVALID_FORMATION_DATA = "ERROR_INVALID_FORMATION_DATA";
    static constexpr const char* INVALID_STAGE_DATA = "ERROR_INVALID_STAGE_DATA";
    static constexpr const char* INVALID_LOOT_BOX_DATA = "ERROR_INVALID_LOOT_BOX_DATA";
    static constexpr const char* INVALID_EQUIP_POSITION = "ERROR_INVALID_EQUIP_POSITION";
    static constexpr const char* INVALID_BATTLE_SESSION = "ERROR_INVALID_BATTLE_SESSION";
    static constexpr const char* NOT_ENOUGH_SOFT_CURRENCY = "ERROR_NOT_ENOUGH_SOFT_CURRENCY";
    static constexpr const char* NOT_ENOUGH_HARD_CURRENCY = "ERROR_NOT_ENOUGH_HARD_CURRENCY";
    static constexpr const char* NOT_ENOUGH_STAGE_STAMINA = "ERROR_NOT_ENOUGH_STAGE_STAMINA";
    static constexpr const char* NOT_ENOUGH_ITEMS = "ERROR_NOT_ENOUGH_ITEMS";
    static constexpr const char* CANNOT_EVOLVE = "ERROR_CANNOT_EVOLVE";
    static constexpr const char* NOT_AVAILABLE = "ERROR_NOT_AVAILABLE";
    // Names (service/rules/PlayerNameRule.hpp).
    static constexpr const char* PROFILE_NAME_TOO_LONG = "ERROR_PROFILE_NAME_TOO_LONG";
    static constexpr const char* INVALID_PROFILE_NAME = "ERROR_INVALID_PROFILE_NAME";
    static constexpr const char* USERNAME_TOO_LONG = "ERROR_USERNAME_TOO_LONG";
    static constexpr const char* INVALID_USERNAME = "ERROR_INVALID_USERNAME";
    // The player store itself failed: the disk is full, or it could not be written or read.
    static constexpr const char* DISK_FULL = "ERROR_DISK_FULL";
    static constexpr const char* STORE_FAILED = "ERROR_STORE_FAILED";
};

} // namespace qelmo
