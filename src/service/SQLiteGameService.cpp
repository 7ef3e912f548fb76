// The SQLite service's frame: opening the store, the schema, the per-operation transaction,
// the random sources and the store helpers the rules share.
#include "service/SQLiteGameService.hpp"

#include "service/GeneratedId.hpp"
#include "service/store/DbRecords.hpp"

#include <sodium.h>

#include <string_view>

namespace qelmo {

namespace {

std::uint64_t SecureRandomSeed() {
    // libsodium must be initialised before its random functions are used. A repeated call returns
    // 1, not an error, so the test is for negative values.
    if (sodium_init() < 0) {
        return 0;
    }
    std::uint64_t seed = 0;
    randombytes_buf(&seed, sizeof seed);
    return seed;
}

} // namespace

// Without a persistent path, dbPath is used exactly as given. With one, the result lies below it
// even when dbPath starts with a slash: for "/data", each of "./game.db", "game.db" and "/game.db"
// gives "/data/game.db".
std::string SQLiteGameService::ResolveDbPath(const std::string& dbPath,
                                             const std::optional<std::string>& persistentDataPath) {
    if (!persistentDataPath) {
        return dbPath;
    }
    // "./x" loses its dot; anything then not starting with "/" gets one.
    std::string_view path = dbPath;
    if (path.starts_with("./")) {
        path.remove_prefix(1);
    }
    std::string resolved = *persistentDataPath;
    if (!path.starts_with("/")) {
        resolved += '/';
    }
    resolved += path;
    return resolved;
}

// The store is opened in the initialiser list, so it is ready when the body creates the schema.
// That creation does not go through RunOperation, so afterCommit_ is not called for it.
SQLiteGameService::SQLiteGameService(const GameDatabase& gameDatabase,
                                     PreferencesStore& preferences, DeviceClock& clock,
                                     SQLiteGameServiceSettings settings)
    : BaseGameService(preferences, clock), gameDatabase_(gameDatabase),
      database_(ResolveDbPath(settings.dbPath, settings.persistentDataPath), settings.storeUse),
      passwordHashCost_(settings.passwordHashCost), afterCommit_(std::move(settings.afterCommit)) {
    Seed(SecureRandomSeed());
    CreateTables();
}

// The three constants differ, so the XOR gives three different seeds whatever value comes in; a
// seed of 0 simply yields the constants themselves. As each purpose has its own source, rolling
// more item drops does not shift the loot box sequence. Calling this again restarts all three.
void SQLiteGameService::Seed(std::uint64_t seed) {
    // Distinct streams per purpose from one seed.
    softCurrencyRandom.Seed(seed ^ 0x5f0f7c1e2a3b4c5dULL);
    itemDropRandom.Seed(seed ^ 0x9e3779b97f4a7c15ULL);
    lootBoxRandom.Seed(seed ^ 0xc2b2ae3d27d4eb4fULL);
}

// SQLite's IF NOT EXISTS looks at the table name alone, so editing a column list here has no
// effect on a store that already has that table. No foreign keys are declared: playerId is plain
// text, and deleting a player row does not remove the rows that refer to it.
void SQLiteGameService::CreateTables() {
    // Existing tables stay as they are: there is no schema version and no migration.
    database_.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS player ("
                              "id TEXT NOT NULL PRIMARY KEY, "
                              "profileName TEXT NOT NULL, "
                              "loginToken TEXT NOT NULL, "
                              "exp INTEGER NOT NULL, "
                              "selectedFormation TEXT NOT NULL)");
    // Equipment is recorded on the worn item's row: equipItemId and equipPosition say who wears it
    // and where, and the wearer's row lists nothing. Both columns are NOT NULL, so an unworn item
    // must still store text in them.
    database_.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS playerItem ("
                              "id TEXT NOT NULL PRIMARY KEY, "
                              "playerId TEXT NOT NULL, "
                              "dataId TEXT NOT NULL, "
                              "amount INTEGER NOT NULL, "
                              "exp INTEGER NOT NULL, "
                              "equipItemId TEXT NOT NULL, "
                              "equipPosition TEXT NOT NULL)");
    // Neither this table nor its index makes type and username unique, so a rule that wants unique
    // names has to search before it inserts.
    database_.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS playerAuth ("
                              "id TEXT NOT NULL PRIMARY KEY, "
                              "playerId TEXT NOT NULL, "
                              "type TEXT NOT NULL, "
                              "username TEXT NOT NULL, "
                              "password TEXT NOT NULL)");
    database_.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS playerCurrency ("
                              "id TEXT NOT NULL PRIMARY KEY, "
                              "playerId TEXT NOT NULL, "
                              "dataId TEXT NOT NULL, "
                              "amount INTEGER NOT NULL, "
                              "purchasedAmount INTEGER NOT NULL)");
    database_.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS playerStamina ("
                              "id TEXT NOT NULL PRIMARY KEY, "
                              "playerId TEXT NOT NULL, "
                              "dataId TEXT NOT NULL, "
                              "amount INTEGER NOT NULL, "
                              "recoveredTime INTEGER NOT NULL)");
    database_.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS playerFormation ("
                              "id TEXT NOT NULL PRIMARY KEY, "
                              "playerId TEXT NOT NULL, "
                              "dataId TEXT NOT NULL, "
                              "position INTEGER NOT NULL, "
                              "itemId TEXT NOT NULL)");
    database_.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS playerUnlockItem ("
                              "id TEXT NOT NULL PRIMARY KEY, "
                              "playerId TEXT NOT NULL, "
                              "dataId TEXT NOT NULL, "
                              "amount INTEGER NOT NULL)");
    database_.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS playerClearStage ("
                              "id TEXT NOT NULL PRIMARY KEY, "
                              "playerId TEXT NOT NULL, "
                              "dataId TEXT NOT NULL, "
                              "bestRating INTEGER NOT NULL)");
    // A battle is open while battleResult is 0. The partial index playerBattle_open and the query
    // in GetOpenPlayerBattle both spell out that 0, so all of them must change together.
    database_.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS playerBattle ("
                              "id TEXT NOT NULL PRIMARY KEY, "
                              "playerId TEXT NOT NULL, "
                              "dataId TEXT NOT NULL, "
                              "session TEXT NOT NULL, "
                              "battleResult INTEGER NOT NULL, "
                              "rating INTEGER NOT NULL)");
    // Added after the first release: older stores gain it on their next start.
    database_.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS playerLootBoxPull ("
                              "id TEXT NOT NULL PRIMARY KEY, "
                              "playerId TEXT NOT NULL, "
                              "dataId TEXT NOT NULL, "
                              "packIndex INTEGER NOT NULL, "
                              "price INTEGER NOT NULL, "
                              "currencyId TEXT NOT NULL, "
                              "openedTime INTEGER NOT NULL, "
                              "rewards TEXT NOT NULL)");
    // Comes last because SQLite refuses an index on a table that does not exist yet.
    CreateIndexes();
}

void SQLiteGameService::CreateIndexes() {
    // One index per search of the rules, so an operation costs the same on a store that has
    // seen twenty thousand fights as on a new one. An index changes no table, column or row;
    // a store made before them gains them the next time it is opened.
    static constexpr const char* kIndexes[] = {
        "player_profileName ON player (profileName)",
        // The growing kinds: stacks not yet full, and what a character wears.
        "playerItem_playerId_dataId_amount ON playerItem (playerId, dataId, amount)",
        "playerItem_playerId_equipItemId ON playerItem (playerId, equipItemId, equipPosition)",
        "playerAuth_type_username ON playerAuth (type, username)",
        "playerAuth_playerId ON playerAuth (playerId)",
        "playerCurrency_playerId_dataId ON playerCurrency (playerId, dataId)",
        "playerStamina_playerId_dataId ON playerStamina (playerId, dataId)",
        "playerFormation_playerId_dataId ON playerFormation (playerId, dataId, position)",
        "playerFormation_playerId_itemId ON playerFormation (playerId, itemId)",
        "playerUnlockItem_playerId_dataId ON playerUnlockItem (playerId, dataId)",
        "playerClearStage_playerId_dataId ON playerClearStage (playerId, dataId)",
        // Every stage run leaves its record, but only the open ones (one per player at most)
        // are ever searched for.
        "playerBattle_open ON playerBattle (playerId) WHERE battleResult=0",
        // The pull history is read newest first.
        "playerLootBoxPull_playerId_openedTime ON playerLootBoxPull (playerId, openedTime)",
    };
    // Each entry is the index name followed by its definition. IF NOT EXISTS compares the name
    // alone, so an index whose columns change needs a new name, or existing stores keep the old
    // one.
    for (const char* index : kIndexes) {
        database_.ExecuteNonQuery(std::string("CREATE INDEX IF NOT EXISTS ") + index);
    }
}

// Runs the operation in one transaction: it either commits whole or, on an exception, is rolled
// back and the exception passed on. An operation that returns normally is committed even if it
// reported an error in its result, so a rule that has already written must throw to undo its
// writes.
void SQLiteGameService::RunOperation(const std::function<void()>& operation) {
    const std::int64_t changesBefore = database_.TotalChanges();
    // Stays outside the try block, so a failed Begin does not lead to a Rollback of a transaction
    // that was not started.
    database_.Begin();
    try {
        operation();
        database_.Commit();
    } catch (...) {
        database_.Rollback();
        throw;
    }
    // The callback runs when the change counter has moved: from 40 to 42 it is called, while a
    // pure read leaves 40 and skips it. It comes after the commit, so an exception thrown by it
    // reaches the caller but no longer undoes the data.
    if (afterCommit_ && database_.TotalChanges() != changesBefore) {
        afterCommit_();
    }
}

// The callback is called before this returns. The error text is left empty, which counts as
// success.
void SQLiteGameService::DoGetServiceTime(const ResultCallback<ServiceTimeResult>& onFinish) {
    ServiceTimeResult result;
    result.serviceTime = ServiceNow();
    onFinish(result);
}

// Finds the player's balance or creates it, so callers need not handle a missing row. A mere look
// at a balance can therefore write, and inside RunOperation that first look counts as a change.
PlayerCurrency SQLiteGameService::GetCurrency(const std::string& playerId,
                                              const std::string& currencyId) {
    auto reader = database_.ExecuteReader(
        "SELECT * FROM playerCurrency WHERE playerId=@playerId AND dataId=@dataId LIMIT 1",
        {{"@playerId", playerId}, {"@dataId", currencyId}});
    if (reader.Read()) {
        return DbRecords::ToPlayerCurrency(reader);
    }
    // Both keys are set before Id() is read for the insert; the amounts keep the initial values of
    // PlayerCurrency.
    PlayerCurrency currency;
    currency.playerId = playerId;
    currency.dataId = currencyId;
    database_.ExecuteNonQuery(
        "INSERT INTO playerCurrency (id, playerId, dataId, amount, purchasedAmount) VALUES "
        "(@id, @playerId, @dataId, @amount, @purchasedAmount)",
        {{"@id", currency.Id()},
         {"@playerId", currency.playerId},
         {"@dataId", currency.dataId},
         {"@amount", currency.amount},
         {"@purchasedAmount", currency.purchasedAmount}});
    return currency;
}

// Finds or creates the row in the same way as GetCurrency. No recovery for elapsed time is worked
// out here.
PlayerStamina SQLiteGameService::GetStamina(const std::string& playerId,
                                            const std::string& staminaId) {
    auto reader = database_.ExecuteReader(
        "SELECT * FROM playerStamina WHERE playerId=@playerId AND dataId=@dataId LIMIT 1",
        {{"@playerId", playerId}, {"@dataId", staminaId}});
    if (reader.Read()) {
        return DbRecords::ToPlayerStamina(reader);
    }
    PlayerStamina stamina;
    stamina.playerId = playerId;
    stamina.dataId = staminaId;
    database_.ExecuteNonQuery(
        "INSERT INTO playerStamina (id, playerId, dataId, amount, recoveredTime) VALUES "
        "(@id, @playerId, @dataId, @amount, @recoveredTime)",
        {{"@id", stamina.Id()},
         {"@playerId", stamina.playerId},
         {"@dataId", stamina.dataId},
         {"@amount", stamina.amount},
         {"@recoveredTime", stamina.recoveredTime}});
    return stamina;
}

// The id is the primary key, so at most one row matches. The search does not look at the owner; a
// caller that needs the item to belong to a certain player must compare playerId itself.
std::optional<PlayerItem> SQLiteGameService::GetPlayerItemById(const std::string& id) {
    auto reader = database_.ExecuteReader("SELECT * FROM playerItem WHERE id=@id", {{"@id", id}});
    if (!reader.Read()) {
        return std::nullopt;
    }
    return DbRecords::ToPlayerItem(reader);
}

// The table does not stop two items from naming the same wearer and position. Ordering by rowid
// makes the choice repeatable: of matching rows 7 and 12, row 7 is returned.
std::optional<PlayerItem> SQLiteGameService::GetPlayerItemByEquipper(
    const std::string& playerId, const std::string& equipItemId, const std::string& equipPosition) {
    auto reader = database_.ExecuteReader(
        "SELECT * FROM playerItem WHERE playerId=@playerId AND equipItemId=@equipItemId AND "
        "equipPosition=@equipPosition ORDER BY rowid LIMIT 1",
        {{"@playerId", playerId},
         {"@equipItemId", equipItemId},
         {"@equipPosition", equipPosition}});
    if (!reader.Read()) {
        return std::nullopt;
    }
    return DbRecords::ToPlayerItem(reader);
}

std::optional<SQLiteGameService::OpenBattle>
SQLiteGameService::GetOpenPlayerBattle(const std::string& playerId, const std::string& session) {
    // The result is written out, not bound, so the search can use the index of open battles.
    static_assert(BATTLE_RESULT_NONE == 0);
    // Player, session and open state must all match, so a battle whose result has been recorded is
    // not found again by its session. SQLite uses a partial index when the query itself shows the
    // index condition, which a bound value would hide.
    auto reader = database_.ExecuteReader(
        "SELECT id, dataId FROM playerBattle WHERE playerId=@playerId AND battleResult=0 AND "
        "session=@session",
        {{"@playerId", playerId}, {"@session", session}});
    if (!reader.Read()) {
        return std::nullopt;
    }
    // The numbers are positions in the SELECT list above: 0 is id, 1 is dataId. Reordering that
    // list would swap them without an error, as both are text.
    return OpenBattle{reader.GetString(0), reader.GetString(1)};
}

// The id and token must both match. A player row holds a single token, so once a new one is stored
// the old one finds nobody; this is the case for which DeviceSignIn keeps a fallback.
std::optional<Player> SQLiteGameService::GetPlayerByLoginToken(const std::string& playerId,
                                                               const std::string& loginToken) {
    auto reader = database_.ExecuteReader(
        "SELECT * FROM player WHERE id=@playerId AND loginToken=@loginToken",
        {{"@playerId", playerId}, {"@loginToken", loginToken}});
    if (!reader.Read()) {
        return std::nullopt;
    }
    return DbRecords::ToPlayer(reader);
}

// Stores the new balance, not a difference: to spend 30 of 100, the caller passes 70. The balance
// should be read and written within one operation. purchasedAmount is not saved, and a missing row
// is silently left missing, so fetch the record with GetCurrency first.
void SQLiteGameService::UpdateCurrencyAmount(const PlayerCurrency& currency) {
    database_.ExecuteNonQuery("UPDATE playerCurrency SET amount=@amount WHERE id=@id",
                              {{"@amount", currency.amount}, {"@id", currency.Id()}});
}

// Amount and time go out in one statement, so a stored amount is not paired with an older time.
void SQLiteGameService::UpdateStaminaAmount(const PlayerStamina& stamina) {
    database_.ExecuteNonQuery(
        "UPDATE playerStamina SET amount=@amount, recoveredTime=@recoveredTime WHERE id=@id",
        {{"@amount", stamina.amount},
         {"@recoveredTime", stamina.recoveredTime},
         {"@id", stamina.Id()}});
}

// Overwrites every column except the id, so pass a freshly read record with its changes applied;
// an old copy would bring back earlier amounts or equipment. An unknown id changes no row and
// raises no error, so new items need an insert instead.
void SQLiteGameService::UpdatePlayerItem(const PlayerItem& item) {
    database_.ExecuteNonQuery(
        "UPDATE playerItem SET playerId=@playerId, dataId=@dataId, amount=@amount, exp=@exp, "
        "equipItemId=@equipItemId, equipPosition=@equipPosition WHERE id=@id",
        {{"@playerId", item.playerId},
         {"@dataId", item.dataId},
         {"@amount", item.amount},
         {"@exp", item.exp},
         {"@equipItemId", item.equipItemId},
         {"@equipPosition", item.equipPosition},
         {"@id", item.id}});
}

} // namespace qelmo
