// What names a content pack in a kept fight: its id (the pack folder's name) and a hash of
// every file in the folder, so a fight is only replayed on the content it was fought with.
#pragma once

#include <filesystem>
#include <string>

namespace qelmo {

struct ContentPackHash {
    std::string id;
    /// FNV-1a over each file's path inside the pack and its bytes, files in path order, as
    /// 16 lowercase hexadecimal digits; empty when a file cannot be read.
    std::string hash;

    /// Links are not followed: a link in the pack counts by its path alone.
    static ContentPackHash Of(const std::filesystem::path& directory);
};

} // namespace qelmo
