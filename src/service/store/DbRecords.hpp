// Filling player records from "SELECT *" rows of the store, by column position in the
// schema's order. A composite id column is read past: the record computes its id.
// Internal to the SQLite service.
#pragma once

#include "player/Player.hpp"
#include "player/PlayerAuth.hpp"
#include "player/PlayerBattle.hpp"
#include "player/PlayerClearStage.hpp"
#include "player/PlayerCurrency.hpp"
#include "player/PlayerFormation.hpp"
#include "player/PlayerItem.hpp"
#include "player/PlayerLootBoxPull.hpp"
#include "player/PlayerStamina.hpp"
#include "player/PlayerUnlockItem.hpp"
#include "service/store/DbRowsReader.hpp"
#include "service/store/PullRewardsText.hpp"

#include <vector>

namespace qelmo::DbRecords {

// The reader must already stand on a row, that is, Read() has returned true. The converters here
// take it const and never advance it, so the caller keeps control of the loop.
inline Player ToPlayer(const DbRowsReader& row) {
    Player player;
    player.id = row.GetString(0);
    player.profileName = row.GetString(1);
    player.loginToken = row.GetString(2);
    player.exp = row.GetInt32(3);
    player.selectedFormation = row.GetString(4);
    return player;
}

inline PlayerAuth ToPlayerAuth(const DbRowsReader& row) {
    PlayerAuth auth;
    auth.playerId = row.GetString(1);
    auth.type = row.GetString(2);
    auth.username = row.GetString(3);
    auth.password = row.GetString(4);
    return auth;
}

// PayCharacterExp also uses this on LEFT JOIN rows, where an empty slot gives NULL in each column.
// It recognises such a row by an empty id, so a NULL text column has to read as an empty string.
inline PlayerItem ToPlayerItem(const DbRowsReader& row) {
    PlayerItem item;
    item.id = row.GetString(0);
    item.playerId = row.GetString(1);
    item.dataId = row.GetString(2);
    item.amount = row.GetInt32(3);
    item.exp = row.GetInt32(4);
    item.equipItemId = row.GetString(5);
    item.equipPosition = row.GetString(6);
    return item;
}

inline PlayerCurrency ToPlayerCurrency(const DbRowsReader& row) {
    PlayerCurrency currency;
    currency.playerId = row.GetString(1);
    currency.dataId = row.GetString(2);
    currency.amount = row.GetInt32(3);
    currency.purchasedAmount = row.GetInt32(4);
    return currency;
}

inline PlayerStamina ToPlayerStamina(const DbRowsReader& row) {
    PlayerStamina stamina;
    stamina.playerId = row.GetString(1);
    stamina.dataId = row.GetString(2);
    stamina.amount = row.GetInt32(3);
    // Milliseconds of the service clock, which need 64 bits: a signed 32-bit value would run out
    // after about 24.8 days.
    stamina.recoveredTime = row.GetInt64(4);
    return stamina;
}

inline PlayerFormation ToPlayerFormation(const DbRowsReader& row) {
    PlayerFormation formation;
    formation.playerId = row.GetString(1);
    formation.dataId = row.GetString(2);
    formation.position = row.GetInt32(3);
    // May match no existing item; the slot's row still counts when stage experience is shared out.
    formation.itemId = row.GetString(4);
    return formation;
}

inline PlayerUnlockItem ToPlayerUnlockItem(const DbRowsReader& row) {
    PlayerUnlockItem unlock;
    unlock.playerId = row.GetString(1);
    unlock.dataId = row.GetString(2);
    unlock.amount = row.GetInt32(3);
    return unlock;
}

// HelperClearStage updates the row by the record's computed Id(), so playerId and dataId must be
// read exactly as they were stored.
inline PlayerClearStage ToPlayerClearStage(const DbRowsReader& row) {
    PlayerClearStage clear;
    clear.playerId = row.GetString(1);
    clear.dataId = row.GetString(2);
    clear.bestRating = row.GetInt32(3);
    return clear;
}

inline PlayerBattle ToPlayerBattle(const DbRowsReader& row) {
    PlayerBattle battle;
    battle.id = row.GetString(0);
    battle.playerId = row.GetString(1);
    battle.dataId = row.GetString(2);
    battle.session = row.GetString(3);
    // Read as 64 bits and then narrowed, because the field is unsigned: 3000000000 fits it but
    // would not fit a signed 32-bit read.
    battle.battleResult = static_cast<std::uint32_t>(row.GetInt64(4));
    battle.rating = row.GetInt32(5);
    return battle;
}

inline PlayerLootBoxPull ToPlayerLootBoxPull(const DbRowsReader& row) {
    PlayerLootBoxPull pull;
    pull.id = row.GetString(0);
    pull.playerId = row.GetString(1);
    pull.dataId = row.GetString(2);
    pull.packIndex = row.GetInt32(3);
    pull.price = row.GetInt32(4);
    pull.currencyId = row.GetString(5);
    pull.openedTime = row.GetInt64(6);
    // All rewards of a pull share one text column, which is parsed back into the list here.
    pull.rewards = PullRewardsText::Read(row.GetString(7));
    return pull;
}

/// Every row of the reader as records.
template <class Record, class Convert>
std::vector<Record> ReadAll(DbRowsReader& reader, Convert convert) {
    std::vector<Record> records;
    // RowCount is known before the first Read, so the vector is allocated once.
    records.reserve(static_cast<std::size_t>(reader.RowCount()));
    // Starts from the reader's current position and uses it up: rows read earlier are not
    // included, and a second call would add none. The convert function must not call Read itself,
    // or rows would be skipped. No rows gives an empty vector.
    while (reader.Read()) {
        records.push_back(convert(reader));
    }
    return records;
}

} // namespace qelmo::DbRecords
