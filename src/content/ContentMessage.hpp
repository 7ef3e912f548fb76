// Errors and warnings found in a content pack. Each names the file, the JSON path inside that
// file ("/items/3/itemTier") and what is wrong, and leaves a line in the debug log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qelmo {

struct ContentMessage {
    std::string file;
    /// JSON pointer inside `file`; empty for a whole-file problem.
    std::string path;
    std::string text;

    /// "FILE: PATH: TEXT" (the path left out when empty), always one line: control
    /// characters that a pack put into a name or a path are written as escapes.
    std::string ToString() const;
};

/// `text` with control characters written as `\n`, `\t`, `\r` or `\u00XX`, so that text
/// from a pack can never break a message over several lines.
std::string OneLine(std::string_view text);

/// Collects the messages of one load and logs each as it arrives.
class ContentReport {
public:
    void Error(std::string file, std::string path, std::string text);
    void Warning(std::string file, std::string path, std::string text);

    bool HasErrors() const { return !errors.empty(); }

    std::vector<ContentMessage> errors;
    std::vector<ContentMessage> warnings;
};

} // namespace qelmo
