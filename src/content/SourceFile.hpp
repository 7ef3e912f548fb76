// One JSON file of a content pack, parsed, and the place of a value inside it. Parsing keeps
// object members in file order and fails with the JSON path where the text stopped making
// sense, so an author can find the spot.
#pragma once

#include "content/ContentMessage.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace qelmo {

using Json = nlohmann::ordered_json;

struct SourceFile {
    /// How messages name the file: the pack directory joined with the relative path.
    std::string name;
    std::filesystem::path path;
    Json root;
};

/// A value's file and JSON pointer, as messages show them.
struct Location {
    const SourceFile* file = nullptr;
    std::string path;

    Location Child(std::string_view key) const;
    Location Index(std::size_t index) const;
};

/// Reads and parses `path`; on failure reports why and returns null. Duplicate member names
/// and nesting deeper than a sane content file needs are errors too.
std::unique_ptr<SourceFile> ReadSourceFile(const std::filesystem::path& path, std::string name,
                                           ContentReport& report);

} // namespace qelmo
