/*
 * Derives a pack's id from its folder name and a fingerprint from its files. The paths are
 * gathered and sorted first, then each path and its file's bytes go through one running 64-bit
 * hash. An early return leaves the hash empty, though the id is already set.
 */
#include "content/ContentPackHash.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

namespace qelmo {

namespace {

constexpr std::uint64_t kOffset = 14695981039346656037ULL;
constexpr std::uint64_t kPrime = 1099511628211ULL;

void Add(std::uint64_t& hash, const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        hash = (hash ^ static_cast<unsigned char>(bytes[i])) * kPrime;
    }
}

} // namespace

ContentPackHash ContentPackHash::Of(const std::filesystem::path& directory) {
    namespace fs = std::filesystem;
    ContentPackHash pack;
    const fs::path folder = directory.lexically_normal();
    // A trailing slash leaves no last component, so "packs/base/" falls back to its parent
    // "packs/base" and still gives "base".
    pack.id = (folder.has_filename() ? folder : folder.parent_path()).filename().string();
    std::error_code error;
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error) && !it->is_symlink(error)) {
            files.push_back(it->path().lexically_relative(folder).generic_string());
        }
    }
    if (error) {
        return pack;
    }
    // Directory iteration has no fixed order, and the hash depends on order.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = kOffset;
    for (const std::string& name : files) {
        // The extra byte is the terminating zero, which keeps name "ab" with content "c" apart
        // from "a" with "bc".
        Add(hash, name.c_str(), name.size() + 1);
        std::ifstream file(folder / name, std::ios::binary);
        char buffer[65536];
        while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
            Add(hash, buffer, static_cast<std::size_t>(file.gcount()));
        }
        if (file.bad()) {
            return pack;
        }
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    pack.hash = digits;
    return pack;
}

} // namespace qelmo
