// The rows of one query, copied out of the database so that the statement can be reset
// before the rows are used. A cursor walks them: it starts before the first row, `Read`
// moves it on. Typed getters read a column of the current row by position.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace qelmo {

class DbRowsReader {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    DbRowsReader() = default;
    /// Rows as lists of values; a row shorter than `fieldCount` reads its missing columns
    /// as NULL.
    DbRowsReader(int fieldCount, const std::vector<Row>& rows);
    /// `values` holds the rows one after the other, `fieldCount` values each.
    static DbRowsReader FromValues(int fieldCount, std::vector<Value> values);

    int FieldCount() const { return fieldCount_; }
    int VisibleFieldCount() const { return fieldCount_; }
    int RowCount() const { return rowCount_; }
    bool HasRows() const { return rowCount_ > 0; }

    /// Moves to the next row; false when no row is left.
    bool Read();
    /// Puts the cursor back before the first row.
    void ResetReader() { cursor_ = -1; }

    // Getters throw std::out_of_range without a current row or for a column that is not
    // there. A NULL value reads as 0 or the empty text; numbers read as text in decimal.
    std::string GetString(int column) const;
    std::int16_t GetInt16(int column) const { return static_cast<std::int16_t>(GetInt64(column)); }
    std::int32_t GetInt32(int column) const { return static_cast<std::int32_t>(GetInt64(column)); }
    std::int64_t GetInt64(int column) const;
    bool GetBoolean(int column) const { return GetInt64(column) != 0; }
    char GetChar(int column) const;
    double GetDouble(int column) const;
    float GetFloat(int column) const { return static_cast<float>(GetDouble(column)); }

private:
    const Value& At(int column) const;

    int fieldCount_ = 0;
    int rowCount_ = 0;
    // Row after row in one list: one allocation for the whole result, not one per row.
    std::vector<Value> values_;
    int cursor_ = -1;
};

} // namespace qelmo
