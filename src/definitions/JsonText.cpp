/*
 * Builds JSON text by appending to strings. ObjectWriter passes its typed members through Raw,
 * which places the commas, and Finish closes the object.
 */
#include "definitions/JsonText.hpp"

#include <cstdio>

namespace qelmo::JsonText {

std::string Quote(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 2);
    result.push_back('"');
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            result.push_back('\\');
            result.push_back(c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            result.append(escaped);
        } else {
            result.push_back(c);
        }
    }
    result.push_back('"');
    return result;
}

std::string Float(float value) {
    if (value == 0) {
        return "0"; // negative zero as well
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text = buffer;
    // The %g format writes a small e in exponents, while the export uses a capital one.
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

std::string Array(const std::vector<std::string>& entries) {
    std::string result = "[";
    bool first = true;
    for (const std::string& entry : entries) {
        // Skipped before the comma is written, so an empty first entry followed by "1" gives [1]
        // and not [,1].
        if (entry.empty()) {
            continue;
        }
        if (!first) {
            result.push_back(',');
        }
        result.append(entry);
        first = false;
    }
    result.push_back(']');
    return result;
}

ObjectWriter& ObjectWriter::Raw(std::string_view name, std::string_view json) {
    // The text starts as a lone brace, so a longer one already holds a member and needs a comma.
    if (text_.size() > 1) {
        text_.push_back(',');
    }
    text_.push_back('"');
    // Names are not escaped, so pass plain ones.
    text_.append(name);
    text_.append("\":");
    text_.append(json);
    return *this;
}

ObjectWriter& ObjectWriter::Text(std::string_view name, std::string_view text) {
    return Raw(name, Quote(text));
}

ObjectWriter& ObjectWriter::Int(std::string_view name, long long value) {
    return Raw(name, std::to_string(value));
}

ObjectWriter& ObjectWriter::Float(std::string_view name, float value) {
    return Raw(name, JsonText::Float(value));
}

// Flags are written as the numbers 1 and 0, not as true and false.
ObjectWriter& ObjectWriter::Bool(std::string_view name, bool value) {
    return Raw(name, value ? "1" : "0");
}

std::string ObjectWriter::Finish() {
    text_.push_back('}');
    // The text is moved out, so Finish must be the last call on a writer.
    return std::move(text_);
}

} // namespace qelmo::JsonText
