// A content pack written to a fresh temporary directory for one test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace qelmo {

/// Maps a path inside a pack to the file's text.
using PackTexts = std::map<std::string, std::string>;

class TempPack {
public:
    explicit TempPack(const PackTexts& files) {
        // A new directory each time, so parallel runs never share one.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qelmo-pack-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary directory " << pattern;
        }
        directory_ = pattern;
        for (const auto& [name, text] : files) {
            const std::filesystem::path path = directory_ / name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << text;
        }
    }
    ~TempPack() { std::filesystem::remove_all(directory_); }
    TempPack(const TempPack&) = delete;
    TempPack& operator=(const TempPack&) = delete;

    const std::filesystem::path& Directory() const { return directory_; }

private:
    std::filesystem::path directory_;
};

} // namespace qelmo
