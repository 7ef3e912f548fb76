/*
 * Formats content messages as single lines and logs each one as it is collected. The stored fields
 * keep their raw text; escaping happens only when ToString builds the line.
 */
#include "content/ContentMessage.hpp"

#include "platform/Log.hpp"

#include <cstdio>

namespace qelmo {

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, the UTF-8 byte 0xC3 would be -61, fall below 0x20 and be escaped.
        const auto code = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (code < 0x20 || code == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            line += escaped;
        } else {
            line += c;
        }
    }
    return line;
}

std::string ContentMessage::ToString() const {
    std::string line = OneLine(file) + ": ";
    if (!path.empty()) {
        line += OneLine(path) + ": ";
    }
    return line + OneLine(text);
}

void ContentReport::Error(std::string file, std::string path, std::string text) {
    errors.push_back({std::move(file), std::move(path), std::move(text)});
    // The parameters have been moved from, so the line is built from the stored message.
    Log::Error(errors.back().ToString());
}

void ContentReport::Warning(std::string file, std::string path, std::string text) {
    warnings.push_back({std::move(file), std::move(path), std::move(text)});
    Log::Warning(warnings.back().ToString());
}

} // namespace qelmo
