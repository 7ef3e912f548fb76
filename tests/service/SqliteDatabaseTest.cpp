// The SQLite connection under the store: values travel only as bound parameters, rows are
// copied out whole, failures carry SQLite's message, transactions undo a whole step, and the
// store's files are never reached through a link nor changed in mode.
#include "service/store/SqliteDatabase.hpp"
#include "TempDirectory.hpp"
#include "platform/Log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace qelmo {
namespace {

// Runs SqliteDatabase against real files in temporary directories and checks what a second look at
// the disk or a new connection finds there. The fixture opens one store with an empty table for
// the tests about statements and transactions. Tests about links, file modes and the kinds of
// StoreUse open their own connections, since for them the moment of opening or closing is the
// thing under test. Many close a connection by ending a scope or a full statement and then reopen
// the file. DbRowsReader, which carries query results, is also tested alone on rows built by hand.
class SqliteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        database_ = std::make_unique<SqliteDatabase>(directory_.File("store.sqlite3"));
        // The primary key on id is what lets the constraint case below provoke a UNIQUE failure
        // with two equal ids.
        database_->ExecuteNonQuery(
            "CREATE TABLE t (id TEXT NOT NULL PRIMARY KEY, n INTEGER NOT NULL, big INTEGER NOT "
            "NULL)");
    }

    std::int64_t Count() { return database_->ExecuteScalar("SELECT COUNT(*) FROM t"); }

    // Declared before the connection so that it is destroyed after it: the store closes while its
    // directory still exists.
    testing::TempDirectory directory_;
    std::unique_ptr<SqliteDatabase> database_;
};

TEST_F(SqliteDatabaseTest, FileIsCreatedReadableAndWritableByItsOwnerOnly) {
    struct stat info {};
    ASSERT_EQ(::stat(directory_.File("store.sqlite3").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries, leaving only the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Uses EXPECT because ASSERT cannot return from a function with a result. If stat fails, the
// zeroed struct makes the answer 0.
mode_t ModeOf(const std::string& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777;
}

// A file that cannot be opened reads as empty text, so a comparison with expected content fails
// instead of throwing.
std::string TextOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SqliteDatabaseFileTest, ALinkInTheStoresPlaceIsRefusedNamedAndLeftAsItIs) {
    struct Case {
        const char* name;
        // Appended to the store's path; the empty suffix means the store file itself.
        const char* suffix; // which of the store's files is a link
        bool targetExists;
    };
    const std::vector<Case> cases = {
        {"the store links to another file", "", true},
        {"the store is a dangling link", "", false},
        {"the log links to another file", "-wal", true},
        {"the index is a dangling link", "-shm", false},
        {"the journal links to another file", "-journal", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDirectory directory;
        const std::string path = directory.File("store.sqlite3");
        const std::string outside = directory.File("outside.txt");
        if (c.targetExists) {
            std::ofstream(outside) << "someone else's file";
            // Set explicitly because the mode of a new file depends on the process's umask, and
            // the check below needs a known value.
            ASSERT_EQ(::chmod(outside.c_str(), 0644), 0);
        }
        // For a side file, a real store must exist first so that the link is the only reason to
        // refuse. The temporary connection closes at the end of the statement, and SQLite then
        // removes its own log and index, leaving the name free for create_symlink, which fails on
        // a taken one.
        if (*c.suffix != '\0') {
            SqliteDatabase(path).ExecuteNonQuery("CREATE TABLE t (n INTEGER)");
        }
        const std::string link = path + c.suffix;
        std::filesystem::create_symlink(outside, link);
        try {
            SqliteDatabase refused(path);
            ADD_FAILURE() << "the store was opened";
        } catch (const StoreError& error) {
            // The message must name the file that is the link: for "-wal" that is
            // store.sqlite3-wal, not the store.
            EXPECT_NE(std::string(error.what()).find(link + " is a link"), std::string::npos)
                << error.what();
        }
        // Looks at the link itself without following it, so it also holds for the dangling ones.
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        if (c.targetExists) {
            EXPECT_EQ(TextOf(outside), "someone else's file");
            EXPECT_EQ(ModeOf(outside), 0644u);
        } else {
            // Opening through a dangling link would have created its target, so the target must
            // still be missing.
            EXPECT_FALSE(std::filesystem::exists(outside));
        }
    }
}

TEST(SqliteDatabaseFileTest, AnExistingStoreKeepsItsModeAndAReadOnlyOneIsRefused) {
    testing::TempDirectory directory;
    const std::string path = directory.File("store.sqlite3");
    SqliteDatabase(path).ExecuteNonQuery("CREATE TABLE t (n INTEGER)");
    std::vector<std::string> warnings;
    const Log::Sink previous = Log::SetSink([&warnings](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });

    // Readable by others: opened and used as it is, and named in the log.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    {
        // The scope closes this connection before the file is made read-only. Its single row is
        // the one counted at the end.
        SqliteDatabase shared(path);
        shared.ExecuteNonQuery("INSERT INTO t (n) VALUES (1)");
    }
    EXPECT_EQ(ModeOf(path), 0644u);
    // Stops the test here when nothing was logged, as the next line reads the first element.
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];

    // Read-only: refused with the reason, still read-only, its rows untouched.
    ASSERT_EQ(::chmod(path.c_str(), 0400), 0);
    try {
        SqliteDatabase refused(path);
        ADD_FAILURE() << "a read-only store was opened";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find(path + " is read-only"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(ModeOf(path), 0400u);
    // Write permission has to return first, because counting the rows opens the store again and a
    // read-only one is refused.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(SqliteDatabase(path).ExecuteScalar("SELECT COUNT(*) FROM t"), 1);
    Log::SetSink(previous);
}

TEST_F(SqliteDatabaseTest, ParametersAreBoundByNameInAnyOrder) {
    // The values are listed as big, n, id while the statement names id, n, big, so binding by
    // position would mix them up. The big value does not fit in 32 bits, which shows that the full
    // 64 are stored and read back.
    database_->ExecuteNonQuery("INSERT INTO t (id, n, big) VALUES (@id, @n, @big)",
                               {{"@big", std::int64_t{637000000000000}}, {"@n", 7}, {"@id", "a"}});
    auto rows = database_->ExecuteReader("SELECT * FROM t WHERE id=@id", {{"@id", "a"}});
    ASSERT_TRUE(rows.Read());
    EXPECT_EQ(rows.GetString(0), "a");
    EXPECT_EQ(rows.GetInt32(1), 7);
    EXPECT_EQ(rows.GetInt64(2), 637000000000000);
    EXPECT_FALSE(rows.Read());
}

TEST_F(SqliteDatabaseTest, HostileTextStaysAValue) {
    // Pasted into the statement, the quote would end the literal and the rest would drop the
    // table. Bound as a value, it is found again by an exact match and the table still counts one
    // row.
    const std::string hostile = "x'); DROP TABLE t; --";
    database_->ExecuteNonQuery("INSERT INTO t (id, n, big) VALUES (@id, @n, @big)",
                               {{"@id", hostile}, {"@n", 1}, {"@big", 1}});
    EXPECT_EQ(database_->ExecuteScalar("SELECT COUNT(*) FROM t WHERE id=@id", {{"@id", hostile}}),
              1);
    EXPECT_EQ(Count(), 1);
}

TEST_F(SqliteDatabaseTest, StatementsThatCannotRunThrowWithSQLitesMessage) {
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* messagePart;
    };
    const std::vector<Case> cases = {
        {"unknown table", [&] { database_->ExecuteNonQuery("DELETE FROM missing"); },
         "no such table"},
        {"unbound parameter",
         [&] {
             // The table is still empty here, so the error must come from the missing value for @n
             // and not from any row.
             database_->ExecuteNonQuery("DELETE FROM t WHERE id=@id AND n=@n", {{"@id", "a"}});
         },
         "unbound"},
        {"unknown parameter",
         [&] {
             database_->ExecuteNonQuery("DELETE FROM t WHERE id=@id", {{"@other", "a"}});
         },
         "no parameter @other"},
        {"constraint",
         [&] {
             // The first insert succeeds and stays; only the second repeats the key. That one row
             // is the count expected after the loop.
             database_->ExecuteNonQuery("INSERT INTO t (id, n, big) VALUES ('k', 1, 1)");
             database_->ExecuteNonQuery("INSERT INTO t (id, n, big) VALUES ('k', 1, 1)");
         },
         "UNIQUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.run();
            ADD_FAILURE() << "no error";
        } catch (const StoreError& error) {
            EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos)
                << error.what();
        }
    }
    // The connection is still usable after every failure.
    EXPECT_EQ(Count(), 1);
}

TEST_F(SqliteDatabaseTest, RollbackUndoesTheWholeTransaction) {
    database_->Begin();
    database_->ExecuteNonQuery("INSERT INTO t (id, n, big) VALUES ('a', 1, 1)");
    database_->ExecuteNonQuery("INSERT INTO t (id, n, big) VALUES ('b', 1, 1)");
    database_->Rollback();
    EXPECT_EQ(Count(), 0);
    database_->Begin();
    database_->ExecuteNonQuery("INSERT INTO t (id, n, big) VALUES ('a', 1, 1)");
    database_->Commit();
    // The count of 1 that follows also shows that the committed row survives this call.
    database_->Rollback(); // nothing open: no effect
    EXPECT_EQ(Count(), 1);
}

// A caller cannot tell a missing row from a stored 0 by this result; ExecuteReader shows the
// difference.
TEST_F(SqliteDatabaseTest, ScalarOfNoRowIsZero) {
    EXPECT_EQ(database_->ExecuteScalar("SELECT n FROM t WHERE id=@id", {{"@id", "none"}}), 0);
}

TEST_F(SqliteDatabaseTest, StoreUsesWriteAheadLogging) {
    auto rows = database_->ExecuteReader("PRAGMA journal_mode");
    ASSERT_TRUE(rows.Read());
    EXPECT_EQ(rows.GetString(0), "wal");
}

TEST(SqliteDatabaseFileTest, APlayersStoreSyncsEveryCommitAndAScratchStoreNone) {
    testing::TempDirectory directory;
    SqliteDatabase player(directory.File("player.sqlite3"));
    // This setting belongs to each connection, so it is asked of the player connection itself;
    // another one would report its own.
    EXPECT_EQ(player.ExecuteScalar("PRAGMA synchronous"), 2); // FULL: a power cut loses nothing
    auto journal = player.ExecuteReader("PRAGMA journal_mode");
    ASSERT_TRUE(journal.Read());
    EXPECT_EQ(journal.GetString(0), "wal");
    SqliteDatabase scratch(directory.File("scratch.sqlite3"), StoreUse::Scratch);
    auto scratchJournal = scratch.ExecuteReader("PRAGMA journal_mode");
    ASSERT_TRUE(scratchJournal.Read());
    EXPECT_EQ(scratchJournal.GetString(0), "memory");
}

// In the browser the file is copied out between operations: after a commit it must be whole
// by itself, with no journal or log file beside it, and the page's thread never waits.
TEST(SqliteDatabasePageTest, APageStoreIsWholeInItsOneFileAfterEachCommit) {
    testing::TempDirectory directory;
    const std::string path = directory.File("page.sqlite3");
    SqliteDatabase page(path, StoreUse::Page);
    // Returns the first column as text, whatever its type, which is why the numeric timeout is
    // compared with "0".
    auto setting = [&page](const char* pragma) {
        auto rows = page.ExecuteReader(pragma);
        EXPECT_TRUE(rows.Read());
        return rows.GetString(0);
    };
    EXPECT_EQ(setting("PRAGMA journal_mode"), "delete");
    EXPECT_EQ(setting("PRAGMA busy_timeout"), "0");
    page.ExecuteNonQuery("CREATE TABLE t (n INTEGER NOT NULL)");
    page.Begin();
    page.ExecuteNonQuery("INSERT INTO t (n) VALUES (1), (2)");
    page.Commit();
    // Each inserted row counts, so one INSERT of two rows gives 2, and creating the table adds
    // nothing.
    EXPECT_EQ(page.TotalChanges(), 2);
    for (const char* beside : {"-wal", "-journal", "-shm"}) {
        EXPECT_FALSE(std::filesystem::exists(path + beside)) << beside;
    }
    const std::string copy = directory.File("copy.sqlite3");
    // Copied while the page connection is still open, so the sum of 3 proves that the commit alone
    // had completed the file.
    std::filesystem::copy_file(path, copy);
    SqliteDatabase copied(copy);
    EXPECT_EQ(copied.ExecuteScalar("SELECT SUM(n) FROM t"), 3);
}

TEST(SqliteDatabaseScratchTest, AScratchStoreReachesItsFileWholeWhenItCloses) {
    testing::TempDirectory directory;
    const std::string path = directory.File("scratch.sqlite3");
    {
        SqliteDatabase scratch(path, StoreUse::Scratch);
        scratch.ExecuteNonQuery("CREATE TABLE t (n INTEGER NOT NULL)");
        scratch.Begin();
        scratch.ExecuteNonQuery("INSERT INTO t (n) VALUES (1), (2)");
        scratch.Commit();
        scratch.Begin();
        scratch.ExecuteNonQuery("INSERT INTO t (n) VALUES (3)");
        scratch.Rollback();
        EXPECT_EQ(scratch.ExecuteScalar("SELECT SUM(n) FROM t"), 3);
        // Nothing is written while it is open.
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
    }
    SqliteDatabase kept(path);
    // 1 + 2 gives 3; had the rolled back row been written too, the sum would be 6.
    EXPECT_EQ(kept.ExecuteScalar("SELECT SUM(n) FROM t"), 3);
}

TEST(DbRowsReaderTest, CursorWalksCopiedRowsAndResets) {
    // Two columns and two rows; std::monostate stands for NULL, which the getters below turn into
    // empty text and 0.
    DbRowsReader reader(2, {{std::string("a"), std::int64_t{1}}, {std::monostate{}, 2.5}});
    EXPECT_EQ(reader.FieldCount(), 2);
    EXPECT_EQ(reader.VisibleFieldCount(), 2);
    EXPECT_EQ(reader.RowCount(), 2);
    EXPECT_TRUE(reader.HasRows());
    EXPECT_THROW(reader.GetString(0), std::out_of_range); // before the first row
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.GetString(0), "a");
    EXPECT_EQ(reader.GetInt16(1), 1);
    EXPECT_EQ(reader.GetString(1), "1");
    EXPECT_TRUE(reader.GetBoolean(1));
    EXPECT_EQ(reader.GetChar(0), 'a');
    EXPECT_THROW(reader.GetString(2), std::out_of_range);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.GetString(0), "");
    EXPECT_EQ(reader.GetInt64(0), 0);
    EXPECT_DOUBLE_EQ(reader.GetDouble(1), 2.5);
    // Reading 2.5 as an integer gives 2 and does not throw.
    EXPECT_EQ(reader.GetInt32(1), 2);
    EXPECT_FALSE(reader.Read());
    // Reading past the end stays false however often it is tried, until the reader is reset.
    EXPECT_FALSE(reader.Read());
    // Puts the cursor back before the first row, so Read is needed again before any getter.
    reader.ResetReader();
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.GetString(0), "a");
}

TEST(DbRowsReaderTest, EmptyResultHasNoRows) {
    DbRowsReader reader(3, {});
    EXPECT_FALSE(reader.HasRows());
    EXPECT_EQ(reader.RowCount(), 0);
    EXPECT_FALSE(reader.Read());
}

TEST(SqliteDatabasePathTest, NamesSQLiteReadsSpeciallyArePlainFiles) {
    testing::TempDirectory directory;
    const auto previous = std::filesystem::current_path();
    // The special names must be passed exactly as they are, with no directory in front, so the
    // test moves into the temporary directory to have the files land there.
    std::filesystem::current_path(directory.Path());
    // As SQLite reads them these would be in-memory databases, and nothing would reach the
    // file the store made for them.
    for (const std::string name : {"file::memory:?cache=shared", ":memory:"}) {
        SCOPED_TRACE(name);
        {
            SqliteDatabase database(name);
            database.ExecuteNonQuery("CREATE TABLE t (n INTEGER NOT NULL)");
        }
        // Starts at a value no count can give, so 0 would clearly mean a file without the table.
        std::int64_t tables = -1;
        {
            // With "./" in front, SQLite takes either name as an ordinary path, so this opens the
            // file on disk and finds the table only if it was really written there.
            SqliteDatabase reopened("./" + name);
            tables = reopened.ExecuteScalar("SELECT COUNT(*) FROM sqlite_master WHERE name='t'");
        }
        EXPECT_EQ(tables, 1);
    }
    // The working directory is shared by the whole process, so it is put back for later tests and
    // before the temporary directory goes away.
    std::filesystem::current_path(previous);
}

} // namespace
} // namespace qelmo
