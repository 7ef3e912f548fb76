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
    DbRowsReader(int fieldCount, std::vector<Row> rows)
        : fieldCount_(fieldCount), rows_(std::move(rows)) {}

    int FieldCount() const { return fieldCount_; }
    int VisibleFieldCount() const { return fieldCount_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    bool HasRows() const { return !rows_.empty(); }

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
    std::vector<Row> rows_;
    int cursor_ = -1;
};

} // namespace qelmo
