/*
 * Describes the player store's tables as plain data: each entry gives a table's name, its columns
 * in order with the kind of value each holds, and last the column that ties a row to a player.
 * Code can so walk the tables without naming their columns itself, and turn a column name into its
 * position in the list.
 */
#include "service/store/StoreTables.hpp"

namespace qelmo {

// A linear search that matches the exact spelling, case included: in playerItem "amount" gives 3,
// while "Amount" gives -1. Check for -1 before using the result as an index.
int StoreTable::ColumnIndex(const std::string& column) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (column == columns[i].name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const std::vector<StoreTable>& PlayerTables() {
    using enum ColumnKind;
    // Built on the first call and kept until the program ends, so references to it stay valid.
    // Positions follow the order written here, so a column put in the middle shifts those after
    // it. The player table ends with "id" because its row is the player itself; the others point
    // to it through "playerId".
    static const std::vector<StoreTable> tables = {
        {"player",
         {{"id", Text},
          {"profileName", Text},
          {"loginToken", Text},
          {"exp", Int32},
          {"selectedFormation", Text}},
         "id"},
        {"playerItem",
         {{"id", Text},
          {"playerId", Text},
          {"dataId", Text},
          {"amount", Int32},
          {"exp", Int32},
          {"equipItemId", Text},
          {"equipPosition", Text}},
         "playerId"},
        {"playerAuth",
         {{"id", Text}, {"playerId", Text}, {"type", Text}, {"username", Text}, {"password", Text}},
         "playerId"},
        {"playerCurrency",
         {{"id", Text},
          {"playerId", Text},
          {"dataId", Text},
          {"amount", Int32},
          {"purchasedAmount", Int32}},
         "playerId"},
        {"playerStamina",
         {{"id", Text},
          {"playerId", Text},
          {"dataId", Text},
          {"amount", Int32},
          {"recoveredTime", Int64}},
         "playerId"},
        {"playerFormation",
         {{"id", Text},
          {"playerId", Text},
          {"dataId", Text},
          {"position", Int32},
          {"itemId", Text}},
         "playerId"},
        {"playerUnlockItem",
         {{"id", Text}, {"playerId", Text}, {"dataId", Text}, {"amount", Int32}},
         "playerId"},
        {"playerClearStage",
         {{"id", Text}, {"playerId", Text}, {"dataId", Text}, {"bestRating", Int32}},
         "playerId"},
        {"playerBattle",
         {{"id", Text},
          {"playerId", Text},
          {"dataId", Text},
          {"session", Text},
          {"battleResult", Int32},
          {"rating", Int32}},
         "playerId"},
        {"playerLootBoxPull",
         {{"id", Text},
          {"playerId", Text},
          {"dataId", Text},
          {"packIndex", Int32},
          {"price", Int32},
          {"currencyId", Text},
          {"openedTime", Int64},
          {"rewards", Text}},
         "playerId"},
    };
    return tables;
}

} // namespace qelmo
