// The player store's tables as data: every table that holds a player's records, its
// columns in stored order and what kind of value each holds. Whole-player work (a save
// file, deleting an account) walks this list, so a table added to the store is added here
// and cannot be forgotten by one of them.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace qelmo {

enum class ColumnKind {
    Text,
    Int32, ///< an INTEGER column the records read as 32 bits
    Int64  ///< an INTEGER column holding a time in milliseconds
};

struct StoreColumn {
    const char* name;
    ColumnKind kind;
};

struct StoreTable {
    const char* name;
    std::vector<StoreColumn> columns;
    /// The column naming the owning player: "id" for the player table itself.
    const char* ownerColumn;

    /// The position of a column, or -1.
    int ColumnIndex(const std::string& column) const;
};

/// Every table of the store, the player table first, in the order the tables are created.
const std::vector<StoreTable>& PlayerTables();

/// One stored value: an integer column's number or a text column's text.
using StoreValue = std::variant<std::int64_t, std::string>;
/// One row: the values in the table's column order.
using StoreRow = std::vector<StoreValue>;

struct TableRows {
    const StoreTable* table = nullptr;
    std::vector<StoreRow> rows;
};

} // namespace qelmo
