#include "service/store/SqliteDatabase.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace qelmo {

namespace {

// Resets a statement when a run ends, also by an error, so that it holds no lock and no
// bound text after the call.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

void CreateOwnerOnlyFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != EEXIST) {
        throw StoreError("Cannot create the player store " + path + ": " + std::strerror(errno));
    }
}

// The store holds password hashes and login tokens, so the file and its log and index files
// are the owner's alone, whatever mode they were left with. SQLite gives the log and index
// files it creates the store file's mode, so fixing the existing ones is enough.
void MakeOwnerOnly(const std::string& path) {
    for (const std::string& file : {path, path + "-wal", path + "-shm"}) {
        if (::chmod(file.c_str(), 0600) != 0 && errno != ENOENT) {
            throw StoreError("Cannot make the player store file " + file +
                             " private to its owner: " + std::strerror(errno));
        }
    }
}

DbRowsReader::Value ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
        return std::monostate{};
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text ? text : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    }
}

} // namespace

void SqliteDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteDatabase::SqliteDatabase(const std::string& path, StoreUse use) : path_(path) {
    CreateOwnerOnlyFile(path_);
    MakeOwnerOnly(path_);
    // SQLite reads a name starting with "file:" as a URI with options of its own, and
    // ":memory:" as a database that never reaches a file; the store path is always a plain
    // file name, so such a name is opened as "./file:..." or "./:memory:".
    const bool readSpecially = path_.starts_with("file:") || path_ == ":memory:";
    const std::string openName = readSpecially ? "./" + path_ : path_;
    // The connection is used from one thread only, so SQLite's own locking around every
    // call (a tenth of the time of a long list) is left out.
    const int status =
        sqlite3_open_v2(openName.c_str(), &connection_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (status != SQLITE_OK) {
        const std::string message = connection_ ? sqlite3_errmsg(connection_) : "out of memory";
        sqlite3_close(connection_);
        connection_ = nullptr;
        throw StoreError("Cannot open the player store " + path_ + ": " + message);
    }
    sqlite3_extended_result_codes(connection_, 1);
    // A second process (another console on the same file) waits for the lock a while
    // instead of failing at once.
    sqlite3_busy_timeout(connection_, 5000);
    try {
        // WAL with synchronous=NORMAL: one sync per checkpoint instead of per commit, and a
        // crash can lose only the latest commits, never corrupt the file.
        if (use == StoreUse::Scratch) {
            // Set before the log is first touched, so no shared lock file is made at all.
            Exec("PRAGMA locking_mode=EXCLUSIVE");
        }
        Exec("PRAGMA journal_mode=WAL");
        Exec(use == StoreUse::Scratch ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL");
    } catch (...) {
        sqlite3_close(connection_);
        connection_ = nullptr;
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() {
    statements_.clear();
    sqlite3_close(connection_);
}

void SqliteDatabase::Fail(std::string_view what, std::string_view sql) const {
    throw StoreError(std::string(what) + " failed for \"" + std::string(sql) +
                     "\": " + sqlite3_errmsg(connection_));
}

void SqliteDatabase::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(connection_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errmsg(connection_);
        sqlite3_free(message);
        throw StoreError(std::string("Statement failed for \"") + sql + "\": " + text);
    }
}

sqlite3_stmt* SqliteDatabase::Prepare(std::string_view sql, DbParameters parameters) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(connection_, sql.data(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
            Fail("Prepare", sql);
        }
        found = statements_.emplace(std::string(sql), Statement(raw)).first;
    }
    sqlite3_stmt* statement = found->second.get();

    std::vector<int> bound;
    bound.reserve(parameters.size());
    std::string name;
    for (const DbParameter& parameter : parameters) {
        name.assign(parameter.name);
        const int index = sqlite3_bind_parameter_index(statement, name.c_str());
        if (index == 0) {
            throw StoreError("Statement \"" + std::string(sql) + "\" has no parameter " + name);
        }
        int status = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&parameter.value)) {
            status = sqlite3_bind_int64(statement, index, *number);
        } else {
            const std::string_view text = std::get<std::string_view>(parameter.value);
            status = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                       SQLITE_TRANSIENT);
        }
        if (status != SQLITE_OK) {
            sqlite3_clear_bindings(statement);
            Fail("Bind", sql);
        }
        bound.push_back(index);
    }
    std::sort(bound.begin(), bound.end());
    bound.erase(std::unique(bound.begin(), bound.end()), bound.end());
    if (static_cast<int>(bound.size()) != sqlite3_bind_parameter_count(statement)) {
        // A parameter left unbound would silently read as NULL and break NOT NULL rows.
        sqlite3_clear_bindings(statement);
        throw StoreError("Statement \"" + std::string(sql) + "\" has unbound parameters");
    }
    return statement;
}

void SqliteDatabase::ExecuteNonQuery(std::string_view sql, DbParameters parameters) {
    sqlite3_stmt* statement = Prepare(sql, parameters);
    ResetOnExit reset(statement);
    int status = sqlite3_step(statement);
    while (status == SQLITE_ROW) {
        status = sqlite3_step(statement);
    }
    if (status != SQLITE_DONE) {
        Fail("Statement", sql);
    }
}

std::int64_t SqliteDatabase::ExecuteScalar(std::string_view sql, DbParameters parameters) {
    sqlite3_stmt* statement = Prepare(sql, parameters);
    ResetOnExit reset(statement);
    const int status = sqlite3_step(statement);
    if (status == SQLITE_ROW) {
        return sqlite3_column_int64(statement, 0);
    }
    if (status != SQLITE_DONE) {
        Fail("Query", sql);
    }
    return 0;
}

DbRowsReader SqliteDatabase::ExecuteReader(std::string_view sql, DbParameters parameters) {
    sqlite3_stmt* statement = Prepare(sql, parameters);
    ResetOnExit reset(statement);
    const int fieldCount = sqlite3_column_count(statement);
    std::vector<DbRowsReader::Row> rows;
    int status = sqlite3_step(statement);
    while (status == SQLITE_ROW) {
        DbRowsReader::Row row;
        row.reserve(static_cast<std::size_t>(fieldCount));
        for (int column = 0; column < fieldCount; ++column) {
            row.push_back(ColumnValue(statement, column));
        }
        rows.push_back(std::move(row));
        status = sqlite3_step(statement);
    }
    if (status != SQLITE_DONE) {
        Fail("Query", sql);
    }
    return DbRowsReader(fieldCount, std::move(rows));
}

// Kept prepared like every other statement: parsing them anew took a tenth of a short
// operation.
void SqliteDatabase::Begin() {
    ExecuteNonQuery("BEGIN IMMEDIATE");
}

void SqliteDatabase::Commit() {
    ExecuteNonQuery("COMMIT");
}

void SqliteDatabase::Rollback() noexcept {
    if (sqlite3_get_autocommit(connection_) == 0) {
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

} // namespace qelmo
