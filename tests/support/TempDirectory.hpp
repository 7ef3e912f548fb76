// A fresh directory under the system's temporary folder for one test, removed afterwards.
// Each one is new (mkdtemp), so tests running in parallel, or two directories of one test,
// never share a path.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qelmo::testing {

class TempDirectory {
public:
    TempDirectory() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            std::string("qelmo-") +
            (test != nullptr ? std::string(test->test_suite_name()) + "-" + test->name()
                             : std::string("test")) +
            "-XXXXXX";
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        std::string pattern = (std::filesystem::temp_directory_path() / name).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary directory " << pattern;
        }
        path_ = pattern;
    }
    ~TempDirectory() { std::filesystem::remove_all(path_); }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace qelmo::testing
