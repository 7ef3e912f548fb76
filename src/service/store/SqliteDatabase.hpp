// One connection to a SQLite database file, kept open for the owner's life. Statements are
// written with named "@name" parameters and bound by name; values never become statement
// text. Prepared statements are kept and reused per statement text. Any failure of SQLite
// is thrown as StoreError carrying SQLite's message (never a bound value). A connection is
// used from one thread only.
#pragma once

#include "service/store/DbRowsReader.hpp"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace qelmo {

/// What failed, as far as the player can do something about it.
enum class StoreFailure {
    DiskFull, ///< no space left for the store's file
    Disk,     ///< the file could not be opened, read or written (a failing disk, a damaged
              ///< or read-only file)
    Other     ///< anything else: a refused statement, a store another program holds
};

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& what, StoreFailure failure = StoreFailure::Other)
        : std::runtime_error(what), failure_(failure) {}

    StoreFailure Failure() const { return failure_; }

private:
    StoreFailure failure_;
};

/// One named parameter: "@name" and a text or integer value. Text is borrowed for the call.
struct DbParameter {
    DbParameter(std::string_view name, std::string_view text) : name(name), value(text) {}
    DbParameter(std::string_view name, const std::string& text) : name(name), value(text) {}
    DbParameter(std::string_view name, const char* text)
        : name(name), value(std::string_view(text)) {}
    DbParameter(std::string_view name, std::int32_t number)
        : name(name), value(std::int64_t{number}) {}
    DbParameter(std::string_view name, std::uint32_t number)
        : name(name), value(std::int64_t{number}) {}
    DbParameter(std::string_view name, std::int64_t number) : name(name), value(number) {}

    std::string_view name;
    std::variant<std::int64_t, std::string_view> value;
};

using DbParameters = std::initializer_list<DbParameter>;

/// How a database file is used. A player's store may be opened by a second process meanwhile
/// (another console) and must outlive a crash. A scratch store (the sim's) belongs to one
/// connection for its whole life and is thrown away after, so it starts empty, lives in
/// memory and reaches its file once, whole, when the connection closes. A page's store is
/// a player's store in the browser: the page is its only user (one tab at a time), the
/// browser's file system keeps no locks and its syncs do nothing, and the page's one thread
/// must never wait; what makes a commit durable is the page copying the files to the
/// browser's storage after it.
enum class StoreUse { Player, Scratch, Page };

class SqliteDatabase {
public:
    /// Opens the database file, creating it (readable and writable by the owner only) when
    /// missing. The path is a plain file name, never a URI. An existing file is never changed
    /// in mode; a link in the place of the file or of its log, index or journal, and a file
    /// the player cannot write, are refused with a StoreError naming the file. A scratch
    /// store's file must be empty or missing.
    explicit SqliteDatabase(const std::string& path, StoreUse use = StoreUse::Player);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Runs a statement without result (insert, update, delete, schema).
    void ExecuteNonQuery(std::string_view sql, DbParameters parameters = {});
    /// The same with parameters made at run time (a row of a table known only as data).
    void ExecuteNonQuery(std::string_view sql, std::span<const DbParameter> parameters);
    /// The first column of the first row as an integer; 0 when there is no row.
    std::int64_t ExecuteScalar(std::string_view sql, DbParameters parameters = {});
    /// Every row of the result, copied.
    DbRowsReader ExecuteReader(std::string_view sql, DbParameters parameters = {});

    /// Rows inserted, changed or deleted since the connection opened.
    std::int64_t TotalChanges() const;

    /// Transactions: Begin takes the write lock at once, so a whole operation either
    /// applies or does not.
    void Begin();
    void Commit();
    /// Rolls back the open transaction, if SQLite has not already done so itself.
    void Rollback() noexcept;

    const std::string& Path() const { return path_; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    sqlite3_stmt* Prepare(std::string_view sql, std::span<const DbParameter> parameters);
    void Bind(sqlite3_stmt* statement, std::string_view sql,
              std::span<const DbParameter> parameters);
    void Step(sqlite3_stmt* statement, std::string_view sql);
    void Exec(const char* sql);
    [[noreturn]] void Fail(std::string_view what, std::string_view sql) const;
    void KeepScratchInFile() noexcept;

    std::string path_;
    StoreUse use_;
    sqlite3* connection_ = nullptr;
    // Found by the statement text without copying it into a key first.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, Statement, TextHash, std::equal_to<>> statements_;
};

} // namespace qelmo
