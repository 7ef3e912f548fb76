// Work on a whole player at once: reading every row the store holds of one, replacing the
// store's content (a save brought from elsewhere) and deleting an account.
#include "service/GameServiceErrorCode.hpp"
#include "service/SQLiteGameService.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qelmo {

namespace {

std::string ColumnList(const StoreTable& table, const char* prefix) {
    std::string list;
    for (const StoreColumn& column : table.columns) {
        if (!list.empty()) {
            list += ", ";
        }
        list += prefix;
        list += column.name;
    }
    return list;
}

} // namespace

std::vector<TableRows> SQLiteGameService::ReadPlayerRows(const std::string& playerId) {
    std::vector<TableRows> tables;
    for (const StoreTable& table : PlayerTables()) {
        TableRows read{&table, {}};
        // Table and column names come from the fixed list, never from outside.
        auto reader =
            database_.ExecuteReader("SELECT " + ColumnList(table, "") + " FROM " + table.name +
                                        " WHERE " + table.ownerColumn + "=@playerId ORDER BY rowid",
                                    {{"@playerId", playerId}});
        while (reader.Read()) {
            StoreRow row;
            for (std::size_t i = 0; i < table.columns.size(); ++i) {
                const int column = static_cast<int>(i);
                if (table.columns[i].kind == ColumnKind::Text) {
                    row.emplace_back(reader.GetString(column));
                } else {
                    row.emplace_back(reader.GetInt64(column));
                }
            }
            read.rows.push_back(std::move(row));
        }
        tables.push_back(std::move(read));
    }
    return tables;
}

void SQLiteGameService::ReplaceStore(const std::vector<TableRows>& tables,
                                     const std::string& backupPath) {
    // A copy of the whole store as one consistent file; it cannot be made inside a
    // transaction, and nothing is changed before it exists. SQLite fills an empty file made
    // here, so the copy is the owner's alone like the store.
    const int file =
        ::open(backupPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        throw StoreError("Cannot make the store's backup " + backupPath + ": " +
                             std::strerror(errno),
                         StoreFailure::Disk);
    }
    ::close(file);
    database_.ExecuteNonQuery("VACUUM INTO @path", {{"@path", backupPath}});
    RunOperation([&] {
        for (const StoreTable& table : PlayerTables()) {
            database_.ExecuteNonQuery(std::string("DELETE FROM ") + table.name);
        }
        for (const TableRows& rows : tables) {
            const StoreTable& table = *rows.table;
            const std::string insert = std::string("INSERT INTO ") + table.name + " (" +
                                       ColumnList(table, "") + ") VALUES (" +
                                       ColumnList(table, "@") + ")";
            std::vector<std::string> names;
            for (const StoreColumn& column : table.columns) {
                names.push_back(std::string("@") + column.name);
            }
            for (const StoreRow& row : rows.rows) {
                std::vector<DbParameter> parameters;
                for (std::size_t i = 0; i < row.size(); ++i) {
                    if (const auto* number = std::get_if<std::int64_t>(&row[i])) {
                        parameters.emplace_back(names[i], *number);
                    } else {
                        parameters.emplace_back(names[i], std::get<std::string>(row[i]));
                    }
                }
                database_.ExecuteNonQuery(insert, parameters);
            }
        }
    });
}

void SQLiteGameService::DoDeleteAccount(const std::string& playerId, const std::string& loginToken,
                                        const ResultCallback<GameServiceResult>& onFinish) {
    if (!SignedInPlayer(playerId, loginToken, onFinish)) {
        return;
    }
    // The owned records first and the player row last: an account is made the other way
    // round.
    const auto& tables = PlayerTables();
    for (auto table = tables.rbegin(); table != tables.rend(); ++table) {
        database_.ExecuteNonQuery(std::string("DELETE FROM ") + table->name + " WHERE " +
                                      table->ownerColumn + "=@playerId",
                                  {{"@playerId", playerId}});
    }
    onFinish(GameServiceResult{});
}

std::string SQLiteGameService::NewPasswordHash(const std::string& password) const {
    return HashPassword(password, passwordHashCost_);
}

} // namespace qelmo
