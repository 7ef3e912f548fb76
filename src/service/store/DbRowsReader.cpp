/*
 * Holds a query result as one flat list of values and reads it through a row cursor. Both ways to
 * build it leave the cursor before the first row, so Read must succeed once before a getter works.
 * The getters reach their value through At, which checks row and column, and then convert by the
 * type the value holds.
 */
#include "service/store/DbRowsReader.hpp"

#include <algorithm>
#include <stdexcept>

namespace qelmo {

DbRowsReader::DbRowsReader(int fieldCount, const std::vector<Row>& rows)
    : fieldCount_(fieldCount), rowCount_(static_cast<int>(rows.size())) {
    // New slots start as NULL, which pads short rows: with three fields, two rows of two values
    // leave slots 2 and 5 NULL.
    values_.resize(rows.size() * static_cast<std::size_t>(std::max(fieldCount, 0)));
    auto next = values_.begin();
    for (const Row& row : rows) {
        std::copy_n(row.begin(), std::min<std::size_t>(row.size(), fieldCount), next);
        next += fieldCount;
    }
}

DbRowsReader DbRowsReader::FromValues(int fieldCount, std::vector<Value> values) {
    DbRowsReader reader;
    reader.fieldCount_ = fieldCount;
    // Counted before the values are moved away. An incomplete last row is not counted, so 7 values
    // of 3 fields make 2 rows.
    reader.rowCount_ = fieldCount > 0 ? static_cast<int>(values.size()) / fieldCount : 0;
    reader.values_ = std::move(values);
    return reader;
}

bool DbRowsReader::Read() {
    // Parks the cursor past the last row, so that getters throw instead of repeating that row and
    // further calls stay false.
    if (cursor_ + 1 >= RowCount()) {
        cursor_ = RowCount();
        return false;
    }
    ++cursor_;
    return true;
}

const DbRowsReader::Value& DbRowsReader::At(int column) const {
    if (cursor_ < 0 || cursor_ >= RowCount()) {
        throw std::out_of_range("DbRowsReader: no current row");
    }
    if (column < 0 || column >= fieldCount_) {
        throw std::out_of_range("DbRowsReader: no column " + std::to_string(column));
    }
    return values_[static_cast<std::size_t>(cursor_) * static_cast<std::size_t>(fieldCount_) +
                   static_cast<std::size_t>(column)];
}

std::string DbRowsReader::GetString(int column) const {
    const Value& value = At(column);
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return std::to_string(*real);
    }
    return {};
}

std::int64_t DbRowsReader::GetInt64(int column) const {
    const Value& value = At(column);
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return *number;
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return static_cast<std::int64_t>(*real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // stoll reads a leading number, so "12abc" gives 12; empty text throws, while NULL gives
        // 0.
        try {
            return std::stoll(*text);
        } catch (const std::exception&) {
            throw std::out_of_range("DbRowsReader: column " + std::to_string(column) +
                                    " is not a number");
        }
    }
    return 0;
}

char DbRowsReader::GetChar(int column) const {
    // Goes by the text form: the integer 65 gives '6'.
    const std::string text = GetString(column);
    return text.empty() ? '\0' : text.front();
}

double DbRowsReader::GetDouble(int column) const {
    const Value& value = At(column);
    if (const auto* real = std::get_if<double>(&value)) {
        return *real;
    }
    return static_cast<double>(GetInt64(column));
}

} // namespace qelmo
