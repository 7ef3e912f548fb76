// Small writers for the one-line JSON export of definitions: texts in double quotes,
// floats in their short general form, arrays that leave out entries with empty text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qelmo::JsonText {

/// `text` in double quotes; `"`, `\` and control characters are escaped so the line stays
/// valid JSON whatever an author typed.
std::string Quote(std::string_view text);

/// General format with up to seven significant digits ("1.5", "0.25", "1E+07").
std::string Float(float value);

/// "[" + the non-empty entries joined by "," + "]".
std::string Array(const std::vector<std::string>& entries);

/// Builds `{"a":1,"b":"x"}` member by member; values are written as given.
class ObjectWriter {
public:
    ObjectWriter& Raw(std::string_view name, std::string_view json);
    ObjectWriter& Text(std::string_view name, std::string_view text);
    ObjectWriter& Int(std::string_view name, long long value);
    ObjectWriter& Float(std::string_view name, float value);
    ObjectWriter& Bool(std::string_view name, bool value);
    std::string Finish();

private:
    std::string text_ = "{";
};

} // namespace qelmo::JsonText
