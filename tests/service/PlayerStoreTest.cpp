// The player store file: its nine tables and the pull history with their exact columns, the
// indexes of the rules' searches (also on a store made without them), a second start that keeps
// every row, the path rule for phones, and the get-or-create balance helpers.
#include "ServiceFixture.hpp"

#include <sys/stat.h>

namespace qelmo {
namespace {

using testing::ServiceFixture;

// gtest builds a new fixture for each test, and its constructor opens the service, so the store
// file already has its tables before a test body runs.
class PlayerStoreTest : public ServiceFixture {};

TEST_F(PlayerStoreTest, TablesAreCreatedInOrderWithTheirColumnsInOrder) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"player", "id profileName loginToken exp selectedFormation"},
        {"playerItem", "id playerId dataId amount exp equipItemId equipPosition"},
        {"playerAuth", "id playerId type username password"},
        {"playerCurrency", "id playerId dataId amount purchasedAmount"},
        {"playerStamina", "id playerId dataId amount recoveredTime"},
        {"playerFormation", "id playerId dataId position itemId"},
        {"playerUnlockItem", "id playerId dataId amount"},
        {"playerClearStage", "id playerId dataId bestRating"},
        {"playerBattle", "id playerId dataId session battleResult rating"},
        {"playerLootBoxPull", "id playerId dataId packIndex price currencyId openedTime rewards"},
    };
    // This second connection looks at the file the running service has already opened, so it sees
    // what opening created and not what the service holds in memory.
    SqliteDatabase reader(DbPath());
    // SQLite adds a row to sqlite_master for each object it creates, so rowid order is creation
    // order here. Tables SQLite makes for itself, such as the one behind AUTOINCREMENT, would be
    // listed too and upset the count below.
    auto tables =
        reader.ExecuteReader("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid");
    std::vector<std::string> names;
    while (tables.Read()) {
        names.push_back(tables.GetString(0));
    }
    // This has to stop the test on a mismatch, because the loop indexes names with positions taken
    // from expected.
    ASSERT_EQ(names.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(names[i], expected[i].first);
        auto columns = reader.ExecuteReader("SELECT name, type, \"notnull\", pk FROM "
                                            "pragma_table_info(@table)",
                                            {{"@table", expected[i].first}});
        std::string joined;
        while (columns.Read()) {
            joined += (joined.empty() ? "" : " ") + columns.GetString(0);
            const bool isId = columns.GetString(0) == "id";
            EXPECT_EQ(columns.GetInt32(2), 1) << columns.GetString(0) << " must be NOT NULL";
            // pk is the column's position within the primary key, counted from 1, and 0 for a
            // column outside it. Asking for 1 on id and 0 elsewhere therefore rules out a
            // composite key.
            EXPECT_EQ(columns.GetInt32(3), isId ? 1 : 0) << columns.GetString(0);
            EXPECT_TRUE(columns.GetString(1) == "TEXT" || columns.GetString(1) == "INTEGER");
        }
        EXPECT_EQ(joined, expected[i].second);
    }
}

// Indexes made on opening; a store without them (made before they existed) gains them.
std::vector<std::string> IndexNames(SqliteDatabase& store) {
    // The indexes SQLite makes by itself for PRIMARY KEY and UNIQUE have a NULL sql column and
    // can't be dropped, so they are filtered out. Sorting by name lets two results be compared
    // directly.
    auto rows = store.ExecuteReader(
        "SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL ORDER BY name");
    std::vector<std::string> names;
    while (rows.Read()) {
        names.push_back(rows.GetString(0));
    }
    return names;
}

TEST_F(PlayerStoreTest, AStoreWithoutIndexesGainsThemOnOpeningAndKeepsItsRows) {
    const Player player = SignInGuest("device-1");
    const std::int64_t items = CountRows("playerItem");
    std::vector<std::string> made;
    {
        // The block destroys this connection before the service is opened again below.
        SqliteDatabase store(DbPath());
        made = IndexNames(store);
        // Without this check a service that makes no indexes would pass, since an empty list
        // equals an empty list at the end.
        ASSERT_FALSE(made.empty());
        for (const std::string& name : made) {
            // The names were read to the end beforehand, so no query is still open on
            // sqlite_master while the schema changes. An index name can't be a bound parameter,
            // hence the joined text.
            store.ExecuteNonQuery("DROP INDEX " + name);
        }
        ASSERT_TRUE(IndexNames(store).empty());
    }
    OpenService();
    SqliteDatabase store(DbPath());
    EXPECT_EQ(IndexNames(store), made);
    EXPECT_EQ(CountRows("playerItem"), items);
    std::optional<PlayerResult> result;
    // OpenService replaces only the service; the preferences and current player set by SignInGuest
    // live in the fixture and are still there for this check.
    service->ValidateLoginToken(false, Keep(result), OnError());
    ASSERT_TRUE(result) << trace.error;
    EXPECT_EQ(result->player->id, player.id);
}

TEST_F(PlayerStoreTest, SearchesOfTheRulesUseAnIndex) {
    // The searches whose tables grow with play or with the number of accounts; a full scan
    // makes a long-lived store slower with every stage run.
    const std::vector<std::string> searches = {
        "SELECT * FROM player WHERE profileName='n'",
        "SELECT * FROM playerAuth WHERE type='GUEST' AND username='u' ORDER BY rowid",
        "SELECT * FROM playerAuth WHERE playerId='p' ORDER BY rowid",
        "SELECT * FROM playerItem WHERE playerId='p' ORDER BY rowid",
        "SELECT * FROM playerItem WHERE playerId='p' AND dataId='d' AND amount<5 ORDER BY rowid",
        "SELECT * FROM playerItem WHERE playerId='p' AND equipItemId='c' AND "
        "equipPosition='WEAPON' ORDER BY rowid LIMIT 1",
        "SELECT * FROM playerItem WHERE playerId='p' AND equipItemId='c' ORDER BY rowid",
        "SELECT * FROM playerCurrency WHERE playerId='p' AND dataId='d' LIMIT 1",
        "SELECT * FROM playerStamina WHERE playerId='p' AND dataId='d' LIMIT 1",
        "SELECT itemId FROM playerFormation WHERE playerId='p' AND dataId='f' ORDER BY rowid",
        "SELECT * FROM playerFormation WHERE playerId='p' AND dataId='f' AND position=1 LIMIT 1",
        "SELECT COUNT(*) FROM playerFormation WHERE playerId='p' AND itemId='c'",
        "SELECT * FROM playerUnlockItem WHERE playerId='p' AND dataId='d' LIMIT 1",
        "SELECT * FROM playerClearStage WHERE playerId='p' AND dataId='d' LIMIT 1",
        "SELECT * FROM playerBattle WHERE playerId='p' AND battleResult=0 AND session='s'",
        "DELETE FROM playerBattle WHERE playerId='p' AND battleResult=0",
        "SELECT * FROM playerLootBoxPull WHERE playerId='p' ORDER BY openedTime DESC, rowid DESC",
    };
    SqliteDatabase store(DbPath());
    for (const std::string& search : searches) {
        SCOPED_TRACE(search);
        // EXPLAIN QUERY PLAN describes a statement without running it, so the DELETE removes
        // nothing and the made-up ids need no rows.
        auto plan = store.ExecuteReader("EXPLAIN QUERY PLAN " + search);
        bool searched = false;
        while (plan.Read()) {
            // Column 3 of a plan row is its readable detail, for example "SEARCH playerItem USING
            // INDEX ...".
            const std::string step = plan.GetString(3);
            // A step that reads a whole table or a whole index starts with SCAN. Other steps, such
            // as a temporary b-tree for sorting, pass here but don't count as a search below.
            EXPECT_FALSE(step.starts_with("SCAN")) << step;
            searched = searched || step.find("USING INDEX") != std::string::npos ||
                       step.find("USING COVERING INDEX") != std::string::npos;
        }
        EXPECT_TRUE(searched);
    }
}

TEST_F(PlayerStoreTest, StoreFileIsPrivateToItsOwner) {
    // The write-ahead log and its index hold the latest rows (tokens, password hashes) too.
    SignInGuest("device-1");
    // The empty suffix is the database file itself. The fixture's service stays open during the
    // loop, which matters because SQLite normally removes the other two files when the last
    // connection closes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        struct stat info {};
        ASSERT_EQ(::stat((DbPath() + suffix).c_str(), &info), 0);
        // The mask drops the file type bits: a regular file with mode 0100600 gives 0600, read and
        // write for the owner and nothing for group or others.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

TEST_F(PlayerStoreTest, SecondStartKeepsEveryRow) {
    const Player player = SignInGuest("device-1");
    // A table belongs in this list only if a guest sign-in fills it: the counts must start above
    // zero, as comparing 0 with 0 would prove nothing about kept rows.
    const std::vector<std::string> tables = {"player",          "playerItem",
                                             "playerAuth",      "playerCurrency",
                                             "playerFormation", "playerUnlockItem"};
    std::vector<std::int64_t> before;
    for (const auto& table : tables) {
        before.push_back(CountRows(table));
        EXPECT_GT(before.back(), 0) << table;
    }
    OpenService();
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(CountRows(tables[i]), before[i]) << tables[i];
    }
    // And the token still works after the restart.
    std::optional<PlayerResult> result;
    service->ValidateLoginToken(false, Keep(result), OnError());
    ASSERT_TRUE(result) << trace.error;
    EXPECT_EQ(result->player->id, player.id);
}

TEST(PlayerStorePathTest, PhonePathsGoIntoThePersistentDataDirectory) {
    struct Case {
        std::string setting;
        std::optional<std::string> dataDirectory;
        std::string expected;
    };
    // With a data directory the setting always ends up below it: a leading "./" is dropped, and
    // even "/abs.db" becomes "/data/app/abs.db" with a single slash. Without one the setting comes
    // back unchanged.
    const std::vector<Case> cases = {
        {"./qelmoDb.sqlite3", "/data/app", "/data/app/qelmoDb.sqlite3"},
        {"data/x.db", "/data/app", "/data/app/data/x.db"},
        {"/abs.db", "/data/app", "/data/app/abs.db"},
        {"./qelmoDb.sqlite3", std::nullopt, "./qelmoDb.sqlite3"},
        {"data/x.db", std::nullopt, "data/x.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(SQLiteGameService::ResolveDbPath(c.setting, c.dataDirectory), c.expected);
    }
}

TEST_F(PlayerStoreTest, ReadingAMissingBalanceCreatesItAtZero) {
    // Nobody has signed in, so no row exists for "p" and the currency table is still empty; the
    // final count of 1 relies on that.
    const PlayerCurrency currency = service->GetCurrency("p", "SILVER");
    EXPECT_EQ(currency.amount, 0);
    EXPECT_EQ(currency.purchasedAmount, 0);
    EXPECT_EQ(currency.Id(), "p_SILVER");
    const PlayerStamina stamina = service->GetStamina("p", "STAGE_STAMINA");
    EXPECT_EQ(stamina.amount, 0);
    EXPECT_EQ(stamina.recoveredTime, 0);
    SqliteDatabase reader(DbPath());
    // Reading through another connection shows that the row was committed to the file and not just
    // returned to the caller.
    EXPECT_EQ(reader.ExecuteScalar("SELECT amount FROM playerCurrency WHERE id='p_SILVER'"), 0);
    EXPECT_EQ(reader.ExecuteScalar("SELECT COUNT(*) FROM playerStamina WHERE id='p_STAGE_STAMINA'"),
              1);
    // A second read finds the row instead of making another.
    service->GetCurrency("p", "SILVER");
    EXPECT_EQ(CountRows("playerCurrency"), 1);
}

TEST(PlayerRecordIdTest, CompositeIdsJoinTheirPartsWithUnderscores) {
    PlayerFormation slot;
    slot.playerId = "p";
    slot.dataId = "F";
    slot.position = 3;
    // The position is part of the id, so each slot of one formation has a row of its own: slot 3
    // of "F" is "p_F_3".
    EXPECT_EQ(slot.Id(), "p_F_3");
    PlayerAuth auth;
    auth.playerId = "p";
    auth.type = "GUEST";
    // Only the player and the type make up this id, so a player has at most one sign-in row per
    // type.
    EXPECT_EQ(auth.Id(), "p_GUEST");
    PlayerClearStage clear;
    clear.playerId = "p";
    clear.dataId = "S1";
    EXPECT_EQ(clear.Id(), "p_S1");
}

} // namespace
} // namespace qelmo
