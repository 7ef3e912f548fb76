// A content pack written to a fresh temporary directory for one test, removed afterwards.
#pragma once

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
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        static int serial = 0;
        directory_ = std::filesystem::temp_directory_path() /
                     ("qelmo-pack-" + std::string(test->name()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(directory_);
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
