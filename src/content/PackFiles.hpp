// Gathers the files of a content pack: `database.json` and everything it includes, merged
// into one view. Top-level arrays of included files are appended in include order (each
// element keeps its own file and path for messages); a scalar field given by two files is
// an error, and so is any top-level name the format does not know.
#pragma once

#include "content/SourceFile.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qelmo {

struct PackValue {
    const Json* value = nullptr;
    Location where;
};

struct PackFiles {
    std::vector<std::unique_ptr<SourceFile>> files;
    /// False when a file could not be read or parsed: building from the rest would only
    /// add errors about what that file declares.
    bool complete = true;
    /// Top-level scalar and object fields by name.
    std::map<std::string, PackValue> fields;
    /// The elements of top-level arrays by array name; the arrays of `assets` are named
    /// "assets/items", "assets/stages" and "assets/lootBoxes".
    std::map<std::string, std::vector<PackValue>> arrays;

    const PackValue* Field(const std::string& name) const;
    const std::vector<PackValue>& Array(const std::string& name) const;
};

/// Reads `directory`/database.json and its includes. Includes must stay inside the pack
/// directory, may not include themselves, directly or through others, and nest at most 32
/// files deep.
PackFiles ReadPackFiles(const std::filesystem::path& directory, ContentReport& report);

} // namespace qelmo
