// The SQLite connection under the store: values travel only as bound parameters, rows are
// copied out whole, failures carry SQLite's message, and transactions undo a whole step.
#include "service/store/SqliteDatabase.hpp"
#include "TempDirectory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace qelmo {
namespace {

// Each test gets a fresh temporary directory holding an open database with one empty table, so row
// counts in a test depend only on that test's own statements.
class SqliteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        database_ = std::make_unique<SqliteDatabase>(directory_.File("store.sqlite3"));
        database_->ExecuteNonQuery(
            "CREATE TABLE t (id TEXT NOT NULL PRIMARY KEY, n INTEGER NOT NULL, big INTEGER NOT "
            "NULL)");
    }

    std::int64_t Count() { return database_->ExecuteScalar("SELECT COUNT(*) FROM t"); }

    // Declared before the connection on purpose: members are destroyed in reverse order, so the
    // database closes before its directory goes away.
    testing::TempDirectory directory_;
    std::unique_ptr<SqliteDatabase> database_;
};

TEST_F(SqliteDatabaseTest, FileIsCreatedReadableAndWritableByItsOwnerOnly) {
    struct stat info {};
    ASSERT_EQ(::stat(directory_.File("store.sqlite3").c_str(), &info), 0);
    // The mask keeps only the permission bits, since st_mode also carries the file type.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SqliteDatabaseModeTest, OpeningMakesAnExistingStoreAndItsLogFilesOwnerOnly) {
    testing::TempDirectory directory;
    const std::string path = directory.File("store.sqlite3");
    {
        SqliteDatabase database(path);
        database.ExecuteNonQuery("CREATE TABLE t (n INTEGER)");
    }
    // Uses EXPECT because a fatal ASSERT cannot return from a lambda that yields a value. If stat
    // fails, the zeroed struct gives mode 0, which then fails the 0600 comparison too.
    const auto modeOf = [](const std::string& file) {
        struct stat info {};
        EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
        return info.st_mode & 0777;
    };
    // SQLite keeps the write-ahead log and its shared index beside the database under these
    // suffixes. It normally removes both when the last connection closes, which is why the loop
    // recreates them.
    const std::vector<std::string> files = {path, path + "-wal", path + "-shm"};
    for (const std::string& file : files) {
        if (!std::filesystem::exists(file)) {
            std::ofstream{file}; // an empty log or index file is a valid one
        }
        // Loosening the mode first means that a 0600 seen later can only come from the reopening,
        // not from the way the files were created.
        ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    }

    SqliteDatabase reopened(path);
    // Writing before the modes are checked makes SQLite really use the log and index files.
    reopened.ExecuteNonQuery("INSERT INTO t (n) VALUES (1)");

    for (const std::string& file : files) {
        EXPECT_EQ(modeOf(file), 0600u) << file;
    }
    EXPECT_EQ(reopened.ExecuteScalar("SELECT COUNT(*) FROM t"), 1);
}

TEST_F(SqliteDatabaseTest, ParametersAreBoundByNameInAnyOrder) {
    // The values are given in the reverse of the statement's order, so binding by position would
    // put the large number into id. That number does not fit in 32 bits, which is why it is read
    // back with GetInt64.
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
    // Pasted into the SQL, this text would close the string literal and drop the table. The count
    // at the end would then throw instead of giving 1.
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
             // SQLite itself treats an unbound parameter as NULL, so without a check by the
             // wrapper this would quietly delete nothing.
             database_->ExecuteNonQuery("DELETE FROM t WHERE id=@id AND n=@n", {{"@id", "a"}});
         },
         "unbound"},
        {"unknown parameter",
         [&] {
             // Two things are wrong here, as @id also gets no value; the expected message is the
             // one that names the unknown parameter.
             database_->ExecuteNonQuery("DELETE FROM t WHERE id=@id", {{"@other", "a"}});
         },
         "no parameter @other"},
        {"constraint",
         [&] {
             database_->ExecuteNonQuery("INSERT INTO t (id, n, big) VALUES ('k', 1, 1)");
             // The first insert succeeds and stays; this one breaks the primary key. That leaves
             // the single row which the final count expects.
             database_->ExecuteNonQuery("INSERT INTO t (id, n, big) VALUES ('k', 1, 1)");
         },
         "UNIQUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.run();
            // Records the failure without leaving the loop, so the remaining cases still run.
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
    // SQLite refuses a BEGIN inside an open transaction, so this also shows that the rollback
    // really ended the first one.
    database_->Begin();
    database_->ExecuteNonQuery("INSERT INTO t (id, n, big) VALUES ('a', 1, 1)");
    database_->Commit();
    database_->Rollback(); // nothing open: no effect
    EXPECT_EQ(Count(), 1);
}

TEST_F(SqliteDatabaseTest, ScalarOfNoRowIsZero) {
    // A missing row and a stored 0 look the same through ExecuteScalar; a caller who must tell
    // them apart needs ExecuteReader.
    EXPECT_EQ(database_->ExecuteScalar("SELECT n FROM t WHERE id=@id", {{"@id", "none"}}), 0);
}

TEST_F(SqliteDatabaseTest, StoreUsesWriteAheadLogging) {
    auto rows = database_->ExecuteReader("PRAGMA journal_mode");
    ASSERT_TRUE(rows.Read());
    EXPECT_EQ(rows.GetString(0), "wal");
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
        // The committed rows give 1 + 2 = 3; had the rolled-back row stayed, the sum would be 6.
        EXPECT_EQ(scratch.ExecuteScalar("SELECT SUM(n) FROM t"), 3);
        // Nothing is written while it is open.
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
    }
    SqliteDatabase kept(path);
    EXPECT_EQ(kept.ExecuteScalar("SELECT SUM(n) FROM t"), 3);
}

TEST(DbRowsReaderTest, CursorWalksCopiedRowsAndResets) {
    // Two columns and two rows: the text "a" with the integer 1, then a null (monostate) with the
    // real 2.5. The getters below convert from these stored types.
    DbRowsReader reader(2, {{std::string("a"), std::int64_t{1}}, {std::monostate{}, 2.5}});
    EXPECT_EQ(reader.FieldCount(), 2);
    EXPECT_EQ(reader.VisibleFieldCount(), 2);
    EXPECT_EQ(reader.RowCount(), 2);
    EXPECT_TRUE(reader.HasRows());
    EXPECT_THROW(reader.GetString(0), std::out_of_range); // before the first row
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.GetString(0), "a");
    EXPECT_EQ(reader.GetInt16(1), 1);
    // The stored value is an integer, yet it can be read as text, as a boolean or as a narrower
    // integer.
    EXPECT_EQ(reader.GetString(1), "1");
    EXPECT_TRUE(reader.GetBoolean(1));
    EXPECT_EQ(reader.GetChar(0), 'a');
    EXPECT_THROW(reader.GetString(2), std::out_of_range);
    ASSERT_TRUE(reader.Read());
    // A null throws nothing: it reads as empty text here and as 0 on the next line.
    EXPECT_EQ(reader.GetString(0), "");
    EXPECT_EQ(reader.GetInt64(0), 0);
    EXPECT_DOUBLE_EQ(reader.GetDouble(1), 2.5);
    EXPECT_EQ(reader.GetInt32(1), 2);
    EXPECT_FALSE(reader.Read());
    // Reading past the end stays false however often it is repeated; only a reset brings the rows
    // back.
    EXPECT_FALSE(reader.Read());
    reader.ResetReader();
    // The reset puts the cursor before the first row, so a Read is needed again before any getter.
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
    // The names under test are relative, so the working directory decides where their files land.
    // It is process-wide state, and is put back at the end for the tests that follow.
    std::filesystem::current_path(directory.Path());
    // As SQLite reads them these would be in-memory databases, and nothing would reach the
    // file the store made for them.
    for (const std::string name : {"file::memory:?cache=shared", ":memory:"}) {
        SCOPED_TRACE(name);
        {
            SqliteDatabase database(name);
            database.ExecuteNonQuery("CREATE TABLE t (n INTEGER NOT NULL)");
        }
        std::int64_t tables = -1;
        {
            // With "./" in front, the name no longer starts with "file:" or equals ":memory:", so
            // SQLite opens the plain file. Finding the table there shows that the first connection
            // wrote to disk.
            SqliteDatabase reopened("./" + name);
            tables = reopened.ExecuteScalar("SELECT COUNT(*) FROM sqlite_master WHERE name='t'");
        }
        EXPECT_EQ(tables, 1);
    }
    std::filesystem::current_path(previous);
}

} // namespace
} // namespace qelmo
