/*
 * Turns one player's rows and preferences into JSON text, and turns such text back into a
 * PlayerSave or the first Fault found. Reading goes in stages that lean on each other: the parse
 * with a depth limit, then format and version, then each table's shape and value kinds, then the
 * preferences, and last SaveChecks, which compares rows with one another and with the content. The
 * checks report by throwing Fault, which Read turns into its result, so helpers return only values
 * that passed. Write and ReadTable both ask InFile which columns belong in the file, which keeps
 * the two directions in step.
 */
#include "save/SaveFile.hpp"

#include "definitions/BaseStage.hpp"
#include "definitions/GameDatabase.hpp"
#include "progress/GameModel.hpp"
#include "service/BaseGameService.hpp"
#include "service/Consts.hpp"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>

namespace qelmo {

// Members keep the order they are written in, so a save reads like the store: columns in
// stored order.
using Json = nlohmann::ordered_json;

namespace {

// The one column kept out of the file: Write skips it, and a player row that carries it anyway is
// refused by the column count in ReadTable.
constexpr const char* kLoginToken = "loginToken";

using SaveFile::Fault;

// Thrown by the checks below with the fault, and caught once by Read.
[[noreturn]] void Refuse(std::string what) {
    // newerVersion keeps its default of false here; the one fault that sets it is thrown by Read
    // itself.
    throw Fault{std::move(what)};
}

// Writing and reading both depend on this answer. A column left out on one side only would make
// Read refuse what Write produced.
bool InFile(const StoreTable& table, const StoreColumn& column) {
    return std::string_view(table.name) != "player" || std::string_view(column.name) != kLoginToken;
}

// A StoreValue holds either a 64-bit integer or a text, so whatever is not a number here must be a
// text.
Json ValueJson(const StoreValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return *number;
    }
    return std::get<std::string>(value);
}

// The alternative stored follows the column's kind: a text for Text, a 64-bit integer for the
// rest, Int32 included. Text and Number below rely on that when they call std::get. `where` names
// the place in the file and opens each message.
StoreValue ReadValue(const Json& value, const StoreColumn& column, const std::string& where) {
    if (column.kind == ColumnKind::Text) {
        if (!value.is_string()) {
            Refuse(where + " is not a text");
        }
        const auto& text = value.get_ref<const std::string&>();
        // Counts bytes, not characters: 65536 bytes pass and 65537 are refused.
        if (text.size() > SaveFile::kMaxTextBytes) {
            Refuse(where + " is longer than a save allows");
        }
        return text;
    }
    // A number written as 5.0 is refused too, since the parser keeps it as floating point rather
    // than as an integer.
    if (!value.is_number_integer()) {
        Refuse(where + " is not a whole number");
    }
    // The parser keeps non-negative integers as unsigned, so 9223372036854775808, one above the
    // signed maximum, arrives intact but would turn negative in the conversion below. It has to be
    // caught before that.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<std::int64_t>::max()}) {
        Refuse(where + " is out of range");
    }
    const std::int64_t number = value.get<std::int64_t>();
    // Int32 columns travel as 64-bit values, so their narrower range needs its own test:
    // 2147483647 passes and 2147483648 does not.
    if (column.kind == ColumnKind::Int32 && (number < std::numeric_limits<std::int32_t>::min() ||
                                             number > std::numeric_limits<std::int32_t>::max())) {
        Refuse(where + " is out of range");
    }
    return number;
}

// Builds each row in the order of the table's columns, whatever order the file has, because Cell
// finds values by column position. An empty list is accepted here; that there is exactly one
// player is checked later by CheckAll.
TableRows ReadTable(const Json& rows, const StoreTable& table) {
    const std::string name = table.name;
    if (!rows.is_array()) {
        Refuse("table " + name + " is not a list of rows");
    }
    TableRows read{&table, {}};
    read.rows.reserve(rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Json& row = rows[index];
        // Rows are counted from 1 in messages, so index 0 is reported as "row 1".
        const std::string where = name + " row " + std::to_string(index + 1);
        if (!row.is_object()) {
            Refuse(where + " is not an object");
        }
        StoreRow values;
        std::size_t columnsInFile = 0;
        for (const StoreColumn& column : table.columns) {
            if (!InFile(table, column)) {
                // The empty text holds the place of the column that is not in the file. Without
                // it, the values after it would move one position and be read under the wrong
                // names.
                values.emplace_back(std::string());
                continue;
            }
            ++columnsInFile;
            const auto found = row.find(column.name);
            if (found == row.end()) {
                Refuse(where + " has no " + column.name);
            }
            values.push_back(ReadValue(*found, column, where + " " + column.name));
        }
        // Every expected column was found above, so a different size can only mean extra ones.
        // With 5 expected columns and 6 members in the row, one is unknown to the store.
        if (row.size() != columnsInFile) {
            Refuse(where + " has a column the store does not have");
        }
        read.rows.push_back(std::move(values));
    }
    return read;
}

// Reads a row's column by name; the table's list makes the name a known one.
const StoreValue& Cell(const TableRows& rows, const StoreRow& row, const char* column) {
    return row[static_cast<std::size_t>(rows.table->ColumnIndex(column))];
}

// Works only for columns of kind Text. On a number column std::get throws std::bad_variant_access,
// which Read does not catch, so a wrong column name in a check escapes as an exception instead of
// a Fault.
const std::string& Text(const TableRows& rows, const StoreRow& row, const char* column) {
    return std::get<std::string>(Cell(rows, row, column));
}

// Serves both integer kinds, as ReadValue stores them alike in 64 bits.
std::int64_t Number(const TableRows& rows, const StoreRow& row, const char* column) {
    return std::get<std::int64_t>(Cell(rows, row, column));
}

// What a table's rows must agree with: the content and the other records of the save.
class SaveChecks {
public:
    // Keeps references only, so the save and the database must outlive the checker. Read uses it
    // as a temporary and moves the save out afterwards.
    SaveChecks(const PlayerSave& save, const GameDatabase& database)
        : save_(save), database_(database) {}

    // The order matters: PlayerId reads the first row of the first table, so the row count is
    // checked before it is called, and the item ids are gathered before any table is checked.
    // Relies on the player table being first in the list.
    void CheckAll() {
        const TableRows& players = save_.tables.front();
        if (players.rows.size() != 1) {
            Refuse("a save holds exactly one player; this one holds " +
                   std::to_string(players.rows.size()));
        }
        if (save_.PlayerId().empty()) {
            Refuse("the player has no id");
        }
        const auto& formation = Text(players, players.rows[0], "selectedFormation");
        // An empty selected formation is allowed and means that nothing has to be looked up.
        if (!formation.empty() && !database_.formationsById.Find(formation)) {
            Refuse("the player's selected formation " + formation +
                   " is not in this game's content");
        }
        CollectItemIds();
        for (const TableRows& rows : save_.tables) {
            CheckTable(rows);
        }
    }

private:
    // Gathered up front because a worn item may name an item in a later row, and formations name
    // items of another table. Checking against the rows seen so far would refuse valid references.
    void CollectItemIds() {
        for (const StoreRow& row : Rows("playerItem").rows) {
            itemIds_.insert(Text(Rows("playerItem"), row, "id"));
        }
    }

    const TableRows& Rows(std::string_view table) const {
        for (const TableRows& rows : save_.tables) {
            if (table == rows.table->name) {
                return rows;
            }
        }
        Refuse("table " + std::string(table) + " is missing");
    }

    void CheckTable(const TableRows& rows) {
        const std::string name = rows.table->name;
        // A fresh set for each table: ids must be unique within a table, but two tables may use
        // the same one.
        std::set<std::string> ids;
        for (std::size_t index = 0; index < rows.rows.size(); ++index) {
            const StoreRow& row = rows.rows[index];
            // Set before the checks of the row, since Known, AtLeast, Within and the composite
            // check all start their messages with it.
            where_ = name + " row " + std::to_string(index + 1);
            if (Text(rows, row, rows.table->ownerColumn) != save_.PlayerId()) {
                Refuse(where_ + " belongs to another player");
            }
            const std::string& id = Text(rows, row, "id");
            if (id.empty()) {
                Refuse(where_ + " has an empty id");
            }
            if (!ids.insert(id).second) {
                Refuse(where_ + " repeats the id " + id);
            }
            CheckRow(name, rows, row);
        }
    }

    // Holds the rules particular to each table; ownership and unique ids were settled by
    // CheckTable. A table not named here passes with those general checks alone, so a new table
    // needs a branch of its own for its references and ranges.
    void CheckRow(const std::string& table, const TableRows& rows, const StoreRow& row) {
        const auto text = [&](const char* column) -> const std::string& {
            return Text(rows, row, column);
        };
        const auto number = [&](const char* column) { return Number(rows, row, column); };
        // For these tables the id is built from the row's other columns. Player "p1" with currency
        // "gold" must have the id "p1_gold". As CheckTable refuses repeated ids, this also rules
        // out two rows for the same thing.
        const auto composite = [&](std::string expected) {
            if (text("id") != expected) {
                Refuse(where_ + " has the id " + text("id") + " instead of " + expected);
            }
        };
        const std::string owner = save_.PlayerId();
        if (table == "player") {
            AtLeast(number("exp"), 0, "exp");
        } else if (table == "playerItem") {
            Known(database_.itemsById.Find(text("dataId")) != nullptr, "item", text("dataId"));
            AtLeast(number("amount"), 1, "amount");
            AtLeast(number("exp"), 0, "exp");
            // An empty equipItemId means the item is not worn. Otherwise it must name an item of
            // this save and come with a position.
            if (!text("equipItemId").empty() &&
                (!itemIds_.contains(text("equipItemId")) || text("equipPosition").empty())) {
                Refuse(where_ + " is worn by " + text("equipItemId") +
                       ", which is no item of the save");
            }
        } else if (table == "playerAuth") {
            if (text("type") != BaseGameService::AUTH_NORMAL &&
                text("type") != BaseGameService::AUTH_GUEST) {
                Refuse(where_ + " has the unknown sign-in kind " + text("type"));
            }
            composite(owner + "_" + text("type"));
            if (text("username").empty() || text("password").empty()) {
                Refuse(where_ + " has no user name or password");
            }
        } else if (table == "playerCurrency") {
            Known(database_.currenciesById.Find(text("dataId")) != nullptr, "currency",
                  text("dataId"));
            composite(owner + "_" + text("dataId"));
        } else if (table == "playerStamina") {
            Known(database_.staminasById.Find(text("dataId")) != nullptr, "stamina",
                  text("dataId"));
            composite(owner + "_" + text("dataId"));
            AtLeast(number("amount"), 0, "amount");
        } else if (table == "playerFormation") {
            Known(database_.formationsById.Find(text("dataId")) != nullptr, "formation",
                  text("dataId"));
            // The position is also part of the id: formation "f" at position 2 of player "p1"
            // gives "p1_f_2".
            AtLeast(number("position"), 0, "position");
            composite(owner + "_" + text("dataId") + "_" + std::to_string(number("position")));
            // An empty itemId is a vacant place in the formation and is accepted.
            if (!text("itemId").empty() && !itemIds_.contains(text("itemId"))) {
                Refuse(where_ + " places " + text("itemId") + ", which is no item of the save");
            }
        } else if (table == "playerUnlockItem") {
            Known(database_.itemsById.Find(text("dataId")) != nullptr, "item", text("dataId"));
            composite(owner + "_" + text("dataId"));
        } else if (table == "playerClearStage") {
            Known(database_.stagesById.Find(text("dataId")) != nullptr, "stage", text("dataId"));
            composite(owner + "_" + text("dataId"));
            // A cleared stage has at least one star, while a battle's rating below may also be 0.
            Within(number("bestRating"), 1, 3, "bestRating");
        } else if (table == "playerBattle") {
            Known(database_.stagesById.Find(text("dataId")) != nullptr, "stage", text("dataId"));
            Within(number("battleResult"), BaseGameService::BATTLE_RESULT_NONE,
                   BaseGameService::BATTLE_RESULT_WIN, "battleResult");
            Within(number("rating"), 0, 3, "rating");
        } else if (table == "playerLootBoxPull") {
            Known(database_.lootBoxesById.Find(text("dataId")) != nullptr, "loot box",
                  text("dataId"));
            Known(database_.currenciesById.Find(text("currencyId")) != nullptr, "currency",
                  text("currencyId"));
            // The rewards are JSON kept inside a text column, so they are parsed separately from
            // the file. accept comes first because parse throws on malformed text, and that
            // exception is not a Fault. Only the outer list is checked, not its entries.
            if (!Json::accept(text("rewards")) || !Json::parse(text("rewards")).is_array()) {
                Refuse(where_ + " has rewards that are not a list");
            }
        }
    }

    void Known(bool found, const char* kind, const std::string& id) const {
        if (!found) {
            Refuse(where_ + " names the " + kind + " " + id + ", which this game's content lacks");
        }
    }
    void AtLeast(std::int64_t value, std::int64_t least, const char* column) const {
        if (value < least) {
            Refuse(where_ + " " + column + " is below " + std::to_string(least));
        }
    }
    void Within(std::int64_t value, std::int64_t least, std::int64_t most,
                const char* column) const {
        if (value < least || value > most) {
            Refuse(where_ + " " + column + " is not from " + std::to_string(least) + " to " +
                   std::to_string(most));
        }
    }

    const PlayerSave& save_;
    const GameDatabase& database_;
    std::set<std::string> itemIds_;
    std::string where_;
};

// Accepts only keys that PlayerPreferenceKeys lists, so a save cannot set other preferences of the
// device. A rating key for a stage number the content lacks is therefore refused as well.
std::map<std::string, int> ReadPreferences(const Json& preferences, const GameDatabase& database) {
    if (!preferences.is_object()) {
        Refuse("\"preferences\" is not an object");
    }
    const std::vector<std::string> allowed = SaveFile::PlayerPreferenceKeys(database);
    std::map<std::string, int> read;
    for (const auto& [key, value] : preferences.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            Refuse("the preference " + key + " does not belong to a player");
        }
        // Borrows the range check for Int32 columns, which is why the cast to int below loses
        // nothing.
        const StoreValue number =
            ReadValue(value, {"preference", ColumnKind::Int32}, "the preference " + key);
        read.emplace(key, static_cast<int>(std::get<std::int64_t>(number)));
    }
    return read;
}

} // namespace

// Takes the first column of the first row of the first table, so the id must stay the player
// table's first column. Calling it without a player row is undefined behaviour.
const std::string& PlayerSave::PlayerId() const {
    const TableRows& players = tables.front();
    return std::get<std::string>(players.rows.front().front());
}

std::vector<std::string> SaveFile::PlayerPreferenceKeys(const GameDatabase& database) {
    std::vector<std::string> keys = {Consts::KeyIsAutoPlay, Consts::KeyIsSpeedMultiply,
                                     GameModel::KeyLastLevelUnlocked};
    // The key uses the stage number, not the id: stage number 7 gives the prefix followed by "7".
    // Stages that share a number yield the same key twice, which the callers tolerate.
    for (const auto& [id, stage] : database.stagesById) {
        keys.push_back(Consts::KeyRatingPrefix + std::to_string(stage->stageNumberIntA));
    }
    return keys;
}

// Does no checking of its own. Each row must hold one value per column in the table's order, since
// the column name is looked up by the value's position.
std::string SaveFile::Write(const PlayerSave& save) {
    Json tables = Json::object();
    for (const TableRows& rows : save.tables) {
        Json list = Json::array();
        for (const StoreRow& row : rows.rows) {
            Json object = Json::object();
            for (std::size_t i = 0; i < row.size(); ++i) {
                const StoreColumn& column = rows.table->columns[i];
                if (InFile(*rows.table, column)) {
                    object[column.name] = ValueJson(row[i]);
                }
            }
            list.push_back(std::move(object));
        }
        tables[rows.table->name] = std::move(list);
    }
    const Json file = {{"format", kFormat},
                       {"version", kVersion},
                       {"tables", std::move(tables)},
                       {"preferences", save.preferences}};
    // An indent of 1 puts each member on its own line with one space per level.
    return file.dump(1) + "\n";
}

std::variant<PlayerSave, Fault> SaveFile::Read(std::string_view text,
                                               const GameDatabase& database) {
    using Result = std::variant<PlayerSave, Fault>;
    // The parser's own message would quote the file; the offset is enough to find the fault.
    // A save nests four levels deep; deeper nesting is refused as it is read, so no file
    // can make the parser build a tower of values.
    const Json::parser_callback_t shallow = [](int depth, Json::parse_event_t, Json&) {
        if (depth > 8) {
            throw Fault{"not a save file: its values nest too deep"};
        }
        return true;
    };
    Json file;
    try {
        file = Json::parse(text, shallow);
    } catch (const Fault& fault) {
        return Result(std::in_place_index<1>, fault);
    } catch (const Json::parse_error& error) {
        return Result(std::in_place_index<1>,
                      Fault{"not a complete save file (unreadable at byte " +
                            std::to_string(error.byte) + ")"});
    }
    try {
        // The object test must come first, as value() throws on anything else. A missing "format"
        // becomes null, which equals no text and is refused.
        if (!file.is_object() || file.value("format", Json()) != kFormat) {
            Refuse("not a Qelmo save file");
        }
        const Json version = file.value("version", Json());
        if (!version.is_number_integer() || version.get<std::int64_t>() < 1) {
            Refuse("the save has no valid format version");
        }
        // Tested before the tables are looked at, so a save of format 2 is reported as newer
        // rather than as having some unknown table or column.
        if (version.get<std::int64_t>() > kVersion) {
            throw Fault{"the save was made by a newer version of the game (save format " +
                            version.dump() + "; this game reads format " +
                            std::to_string(kVersion) + " and older)",
                        true};
        }
        const Json tables = file.value("tables", Json());
        if (!tables.is_object()) {
            Refuse("the save has no tables");
        }
        PlayerSave save;
        // Goes by the store's list, not the file's, so tables end up in PlayerTables order even
        // when the file lists them differently.
        for (const StoreTable& table : PlayerTables()) {
            const auto found = tables.find(table.name);
            if (found == tables.end()) {
                Refuse(std::string("table ") + table.name + " is missing");
            }
            save.tables.push_back(ReadTable(*found, table));
        }
        // All known tables were found above, so a different count means the file has extra ones.
        if (tables.size() != PlayerTables().size()) {
            Refuse("the save has a table the store does not have");
        }
        // Preferences may be missing altogether; the map then stays empty.
        if (file.contains("preferences")) {
            save.preferences = ReadPreferences(file["preferences"], database);
        }
        // Runs once every table is in place, because the checks follow references across tables.
        SaveChecks(save, database).CheckAll();
        return Result(std::in_place_index<0>, std::move(save));
    } catch (const Fault& fault) {
        return Result(std::in_place_index<1>, fault);
    }
}

} // namespace qelmo
