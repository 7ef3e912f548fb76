// The preferences file: values of each kind survive a save and a reload, saving replaces
// the file whole and leaves it private to its owner, and a broken file never stops the game.
#include "platform/PreferencesStore.hpp"
#include "platform/Log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace qelmo {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder and collects log lines in lines_, so a test can check both what
// was reported and that nothing was.
class PreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = fs::temp_directory_path() /
                     ("qelmo-prefs-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        // The sink captures this fixture, so TearDown must put the previous one back before lines_
        // is destroyed, or a later log call would write into a dead object.
        previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
            // The view is copied into a string because the text behind it need not outlive the
            // call.
            lines_.push_back({level, std::string(line)});
        });
    }
    void TearDown() override {
        Log::SetSink(previousSink_);
        fs::remove_all(directory_);
    }

    std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }

    void WriteFile(const std::string& path, const std::string& text) const {
        // Binary mode writes the bytes unchanged, and the string's own length carries embedded
        // zero bytes through.
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path directory_;
    Log::Sink previousSink_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

TEST_F(PreferencesStoreTest, ValuesKeepTheirKindAcrossSaveAndReload) {
    const std::string path = PathOf("prefs.json");
    {
        // The inner scope ends the first store before the file is read again, so the values below
        // can come only from disk.
        PreferencesStore store(path);
        store.SetInt("G_IS_AUTO_PLAY", 1);
        store.SetFloat("SETTING_VOLUME_LEVEL_MASTER", 0.25f);
        store.SetString("PLAYER_ID", "p-1");
        store.SetString("EMPTY", "");
        ASSERT_TRUE(store.Save());
    }
    PreferencesStore reloaded(path);
    EXPECT_EQ(reloaded.GetInt("G_IS_AUTO_PLAY"), 1);
    EXPECT_FLOAT_EQ(reloaded.GetFloat("SETTING_VOLUME_LEVEL_MASTER"), 0.25f);
    EXPECT_EQ(reloaded.GetString("PLAYER_ID"), "p-1");
    // An empty text is still a stored value. GetString alone could not tell it from a missing key,
    // so HasKey is asked.
    EXPECT_TRUE(reloaded.HasKey("EMPTY"));
    // Reading a key as another kind gives the default, never a converted value.
    EXPECT_EQ(reloaded.GetInt("PLAYER_ID", -7), -7);
    EXPECT_EQ(reloaded.GetString("G_IS_AUTO_PLAY", "none"), "none");
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PreferencesStoreTest, NothingReachesTheFileWithoutSave) {
    const std::string path = PathOf("prefs.json");
    {
        PreferencesStore store(path);
        store.SetString("PLAYER_ID", "p-1");
        ASSERT_TRUE(store.Save());
        // Both changes come after the last Save and live in memory. The store's destructor at the
        // closing brace must not write them out.
        store.DeleteKey("PLAYER_ID");
        store.SetInt("LAST_LEVEL_UNLOCKED", 3);
    }
    PreferencesStore reloaded(path);
    EXPECT_EQ(reloaded.GetString("PLAYER_ID"), "p-1");
    EXPECT_FALSE(reloaded.HasKey("LAST_LEVEL_UNLOCKED"));
}

TEST_F(PreferencesStoreTest, SavedFileIsPrivateAndLeavesNoTemporaryBehind) {
    const std::string path = PathOf("prefs.json");
    // The old file is made readable by everyone first, so the 0600 checked below has to come from
    // the save and not from the file it replaces.
    WriteFile(path, R"({"ints":{},"floats":{},"texts":{"OLD":"x"}})");
    ::chmod(path.c_str(), 0644);
    PreferencesStore store(path);
    store.SetString("LOGIN_TOKEN", "secret-token");
    ASSERT_TRUE(store.Save());

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_)) {
        names.push_back(entry.path().filename().string());
    }
    // Comparing the whole listing catches a leftover temporary under whatever name it has.
    EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesStoreTest, FailedSaveKeepsTheOldFileAndIsLogged) {
    const std::string path = PathOf("prefs.json");
    {
        PreferencesStore store(path);
        store.SetString("PLAYER_ID", "old");
        ASSERT_TRUE(store.Save());
    }
    // The temporary cannot be made where a directory of its name stands.
    fs::create_directory(path + ".tmp");
    PreferencesStore store(path);
    store.SetString("PLAYER_ID", "new");
    EXPECT_FALSE(store.Save());
    // One line in total means that loading the good file logged nothing and the failed save logged
    // once.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0].first, LogLevel::Error);
    // A new store reads the disk, where "old" must remain although the store above holds "new" in
    // memory.
    EXPECT_EQ(PreferencesStore(path).GetString("PLAYER_ID"), "old");
}

TEST_F(PreferencesStoreTest, UnreadableFilesAreReportedOnceAndTreatedAsEmpty) {
    struct Case {
        const char* name;
        std::string text;
    };
    // A broken file is dropped whole: in the truncated case "A" is complete before the cut, yet it
    // must not be found. The noise starts with a zero byte, so its length is given explicitly, or
    // the string would end up empty. The 16 counts 3 bytes, the 12 characters of the text and the
    // literal's terminator.
    const std::vector<Case> cases = {
        {"truncated", R"({"ints":{"A":1},"texts":{"LOGIN_TOKEN":"secret-tok)"},
        {"not an object", "[1, 2, 3]"},
        {"wrong kind of value", R"({"ints":{"A":"text"},"floats":{},"texts":{}})"},
        {"binary noise", std::string("\x00\xff\x13secret-token", 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's lines, since each case expects exactly one.
        lines_.clear();
        const std::string path = PathOf("broken.json");
        WriteFile(path, c.text);
        PreferencesStore store(path);
        EXPECT_FALSE(store.HasKey("A"));
        EXPECT_EQ(store.GetString("LOGIN_TOKEN"), "");
        // The one warning must not be repeated by the two reads above.
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_EQ(lines_[0].first, LogLevel::Warning);
        // Preferences can hold a login token, so the warning must not quote the file's content.
        EXPECT_EQ(lines_[0].second.find("secret"), std::string::npos) << lines_[0].second;
        // The store is usable and the next save repairs the file.
        store.SetInt("A", 2);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferencesStore(path).GetInt("A"), 2);
    }
}

TEST_F(PreferencesStoreTest, MissingFileIsAQuietFirstStart) {
    PreferencesStore store(PathOf("absent.json"));
    EXPECT_FALSE(store.HasKey("PLAYER_ID"));
    // Unlike a broken file, a missing one is normal and logs nothing.
    EXPECT_TRUE(lines_.empty());
}

} // namespace
} // namespace qelmo
