#include "service/store/SqliteDatabase.hpp"

#include "platform/Log.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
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

StoreFailure FailureOf(int status) {
    switch (status & 0xff) {
    case SQLITE_FULL:
        return StoreFailure::DiskFull;
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return StoreFailure::Disk;
    default:
        return StoreFailure::Other;
    }
}

// The store and the log and index files SQLite keeps beside it. A journal is left by a
// store that ran without a write-ahead log.
std::vector<std::string> StoreFiles(const std::string& path) {
    return {path, path + "-wal", path + "-shm", path + "-journal"};
}

// The store holds password hashes and login tokens, so a store the game makes is its
// owner's alone (SQLite gives its log and index files the store's mode). A file that is
// already there is checked, never changed: a link is refused (it would lead writes, or a
// new store, outside the data directory), so is a file the player cannot write (SQLite
// would open it read-only and fail at the first write), and a file that other users may
// read is named in the log.
void CheckExistingFile(const std::string& file, const struct stat& info) {
    if (S_ISLNK(info.st_mode)) {
        throw StoreError("The player store file " + file +
                             " is a link; the store is not opened and the link is left as it is",
                         StoreFailure::Disk);
    }
    if (!S_ISREG(info.st_mode)) {
        throw StoreError("The player store file " + file + " is not a plain file");
    }
    // The owner's write bit is asked for too: a store made read-only on purpose stays so,
    // even for a user who may write anything.
    if ((info.st_mode & S_IWUSR) == 0 || ::access(file.c_str(), R_OK | W_OK) != 0) {
        throw StoreError("The player store file " + file +
                             " is read-only; make it writable (chmod u+w) to play with it",
                         StoreFailure::Disk);
    }
    if ((info.st_mode & 077) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        Log::Warning("The player store file " + file + " can be read by other users (mode " + mode +
                     "); chmod 600 keeps it private");
    }
}

void PrepareStoreFiles(const std::string& path) {
    for (const std::string& file : StoreFiles(path)) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0) {
            CheckExistingFile(file, info);
        } else if (errno != ENOENT) {
            throw StoreError("Cannot open the player store file " + file + ": " +
                             std::strerror(errno));
        }
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EEXIST) {
        throw StoreError("Cannot create the player store " + path + ": " + std::strerror(errno));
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

// SQLite counts every allocation it makes under a process-wide lock, for statistics this
// program never reads; that was a twentieth of a stage run. The switch only takes before
// SQLite's first use, so it is set before the first connection opens.
void StopCountingMemory() {
    static const bool stopped = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    static_cast<void>(stopped);
}

} // namespace

void SqliteDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteDatabase::SqliteDatabase(const std::string& path, StoreUse use) : path_(path), use_(use) {
    StopCountingMemory();
    PrepareStoreFiles(path_);
    // SQLite reads a name starting with "file:" as a URI with options of its own, and
    // ":memory:" as a database that never reaches a file; the store path is always a plain
    // file name, so such a name is opened as "./file:..." or "./:memory:".
    const bool readSpecially = path_.starts_with("file:") || path_ == ":memory:";
    // A scratch store lives in memory, a database of this connection's own, until it closes.
    const std::string openName = use_ == StoreUse::Scratch ? std::string(":memory:")
                                 : readSpecially           ? "./" + path_
                                                           : path_;
    // The connection is used from one thread only, so SQLite's own locking around every
    // call (a tenth of the time of a long list) is left out.
    // The store file was checked above; SQLite refuses a link put in its place meanwhile.
    const int status = sqlite3_open_v2(openName.c_str(), &connection_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                           SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                                       nullptr);
    if (status != SQLITE_OK) {
        const std::string message = connection_ ? sqlite3_errmsg(connection_) : "out of memory";
        sqlite3_close(connection_);
        connection_ = nullptr;
        throw StoreError("Cannot open the player store " + path_ + ": " + message,
                         StoreFailure::Disk);
    }
    if (sqlite3_db_readonly(connection_, "main") == 1) {
        sqlite3_close(connection_);
        connection_ = nullptr;
        throw StoreError("The player store " + path_ + " can only be read; it is not opened",
                         StoreFailure::Disk);
    }
    sqlite3_extended_result_codes(connection_, 1);
    // A second process (another console on the same file) waits for the lock a while
    // instead of failing at once. Nobody else opens a page's store, and waiting would freeze
    // the page.
    sqlite3_busy_timeout(connection_, use_ == StoreUse::Page ? 0 : 5000);
    try {
        if (use_ == StoreUse::Scratch) {
            // Its undo journal is in memory as well: a commit makes no write at all.
            Exec("PRAGMA journal_mode=MEMORY");
        } else if (use_ == StoreUse::Page) {
            // A rollback journal, gone after each commit, so the file copied out between
            // operations is whole by itself; a WAL would stay beside it, never checkpointed
            // while the page lives. Syncs would do nothing there.
            Exec("PRAGMA journal_mode=DELETE");
            Exec("PRAGMA synchronous=OFF");
        } else {
            // WAL with synchronous=FULL: every commit is synced to the log before it is
            // reported, so a power cut loses no purchase or win the game has shown.
            Exec("PRAGMA journal_mode=WAL");
            Exec("PRAGMA synchronous=FULL");
        }
    } catch (...) {
        sqlite3_close(connection_);
        connection_ = nullptr;
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() {
    statements_.clear();
    if (use_ == StoreUse::Scratch) {
        KeepScratchInFile();
    }
    sqlite3_close(connection_);
}

void SqliteDatabase::KeepScratchInFile() noexcept {
    // Written once, whole, into the (empty) file made for it, so that what a scratch store
    // held can still be looked at until its owner throws the file away.
    sqlite3_stmt* vacuum = nullptr;
    int status = sqlite3_prepare_v2(connection_, "VACUUM INTO ?1", -1, &vacuum, nullptr);
    if (status == SQLITE_OK) {
        sqlite3_bind_text(vacuum, 1, path_.c_str(), -1, SQLITE_STATIC);
        status = sqlite3_step(vacuum);
    }
    if (status != SQLITE_DONE) {
        Log::Warning("The scratch store could not be written to " + path_ + ": " +
                     sqlite3_errmsg(connection_));
    }
    sqlite3_finalize(vacuum);
}

void SqliteDatabase::Fail(std::string_view what, std::string_view sql) const {
    throw StoreError(std::string(what) + " failed for \"" + std::string(sql) +
                         "\": " + sqlite3_errmsg(connection_),
                     FailureOf(sqlite3_extended_errcode(connection_)));
}

void SqliteDatabase::Exec(const char* sql) {
    char* message = nullptr;
    const int status = sqlite3_exec(connection_, sql, nullptr, nullptr, &message);
    if (status != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errmsg(connection_);
        sqlite3_free(message);
        throw StoreError(std::string("Statement failed for \"") + sql + "\": " + text,
                         FailureOf(status));
    }
}

sqlite3_stmt* SqliteDatabase::Prepare(std::string_view sql,
                                      std::span<const DbParameter> parameters) {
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
    try {
        Bind(statement, sql, parameters);
    } catch (...) {
        // Text is bound without a copy, so nothing of this call may stay bound.
        sqlite3_clear_bindings(statement);
        throw;
    }
    return statement;
}

void SqliteDatabase::Bind(sqlite3_stmt* statement, std::string_view sql,
                          std::span<const DbParameter> parameters) {
    // The positions bound by this call, one bit each: a statement of the store has a few
    // parameters, so this needs no list of its own.
    std::uint64_t bound = 0;
    std::array<char, 64> name{};
    for (const DbParameter& parameter : parameters) {
        if (parameter.name.size() >= name.size()) {
            throw StoreError("Statement \"" + std::string(sql) + "\" names a parameter too long");
        }
        std::memcpy(name.data(), parameter.name.data(), parameter.name.size());
        name[parameter.name.size()] = '\0';
        const int index = sqlite3_bind_parameter_index(statement, name.data());
        if (index == 0) {
            throw StoreError("Statement \"" + std::string(sql) + "\" has no parameter " +
                             std::string(parameter.name));
        }
        if (index > 64) {
            throw StoreError("Statement \"" + std::string(sql) + "\" has too many parameters");
        }
        int status = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&parameter.value)) {
            status = sqlite3_bind_int64(statement, index, *number);
        } else {
            const std::string_view text = std::get<std::string_view>(parameter.value);
            // The text outlives the run (the caller holds it for the call, and the run's end
            // clears the bindings), so SQLite need not copy it. An empty view may have no
            // address, which SQLite would bind as NULL.
            status = sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                                       static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (status != SQLITE_OK) {
            Fail("Bind", sql);
        }
        bound |= std::uint64_t{1} << (index - 1);
    }
    if (std::popcount(bound) != sqlite3_bind_parameter_count(statement)) {
        // A parameter left unbound would silently read as NULL and break NOT NULL rows.
        throw StoreError("Statement \"" + std::string(sql) + "\" has unbound parameters");
    }
}

void SqliteDatabase::ExecuteNonQuery(std::string_view sql, DbParameters parameters) {
    ExecuteNonQuery(sql, std::span<const DbParameter>(parameters.begin(), parameters.size()));
}

void SqliteDatabase::ExecuteNonQuery(std::string_view sql,
                                     std::span<const DbParameter> parameters) {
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
    sqlite3_stmt* statement = Prepare(sql, {parameters.begin(), parameters.size()});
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
    sqlite3_stmt* statement = Prepare(sql, {parameters.begin(), parameters.size()});
    ResetOnExit reset(statement);
    const int fieldCount = sqlite3_column_count(statement);
    std::vector<DbRowsReader::Value> values;
    int status = sqlite3_step(statement);
    if (status == SQLITE_ROW) {
        values.reserve(static_cast<std::size_t>(fieldCount));
    }
    while (status == SQLITE_ROW) {
        for (int column = 0; column < fieldCount; ++column) {
            values.push_back(ColumnValue(statement, column));
        }
        status = sqlite3_step(statement);
    }
    if (status != SQLITE_DONE) {
        Fail("Query", sql);
    }
    return DbRowsReader::FromValues(fieldCount, std::move(values));
}

// Kept prepared like every other statement: parsing them anew took a tenth of a short
// operation.
std::int64_t SqliteDatabase::TotalChanges() const {
    return sqlite3_total_changes64(connection_);
}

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
