// A content pack written to a fresh temporary directory for one test, removed afterwards.
#pragma once

#include "TempDirectory.hpp"

#include <gtest/gtest.h>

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
        for (const auto& [name, text] : files) {
            const std::filesystem::path path = directory_.Path() / name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << text;
        }
    }
    TempPack(const TempPack&) = delete;
    TempPack& operator=(const TempPack&) = delete;

    const std::filesystem::path& Directory() const { return directory_.Path(); }

private:
    qelmo::testing::TempDirectory directory_;
};

} // namespace qelmo
