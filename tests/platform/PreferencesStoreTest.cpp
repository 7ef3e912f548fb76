// The preferences file: values of each kind survive a save and a reload, saving replaces
// the file whole and leaves it private to its owner, a broken file never stops the game, a
// bad member costs only itself, links are never followed, and a failed save leaves what the
// file holds.
#include "platform/PreferencesStore.hpp"
#include "TempDirectory.hpp"
#include "platform/Log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace qelmo {
namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own and collects the log lines, so a test can check how many
// there were, their level and their text.
class PreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures the fixture, so TearDown() has to put the previous one back before the
        // fixture is destroyed.
        previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
            lines_.push_back({level, std::string(line)});
        });
    }
    void TearDown() override { Log::SetSink(previousSink_); }

    std::string PathOf(const std::string& name) const {
        return (directory_.Path() / name).string();
    }

    void WriteFile(const std::string& path, const std::string& text) const {
        std::ofstream(path, std::ios::binary) << text;
    }

    qelmo::testing::TempDirectory directory_;
    Log::Sink previousSink_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

TEST_F(PreferencesStoreTest, ValuesKeepTheirKindAcrossSaveAndReload) {
    const std::string path = PathOf("prefs.json");
    {
        // The block destroys this store before the next one opens the file, so the values below
        // come from disk.
        PreferencesStore store(path);
        store.SetInt("G_IS_AUTO_PLAY", 1);
        store.SetFloat("SETTING_VOLUME_LEVEL_MASTER", 0.25f);
        store.SetString("PLAYER_ID", "p-1");
        // An empty text is a stored value, not a missing key, so HasKey() must find it after the
        // reload.
        store.SetString("EMPTY", "");
        ASSERT_TRUE(store.Save());
    }
    PreferencesStore reloaded(path);
    EXPECT_EQ(reloaded.GetInt("G_IS_AUTO_PLAY"), 1);
    EXPECT_FLOAT_EQ(reloaded.GetFloat("SETTING_VOLUME_LEVEL_MASTER"), 0.25f);
    EXPECT_EQ(reloaded.GetString("PLAYER_ID"), "p-1");
    EXPECT_TRUE(reloaded.HasKey("EMPTY"));
    // Reading a key as another kind gives the default, never a converted value.
    EXPECT_EQ(reloaded.GetInt("PLAYER_ID", -7), -7);
    EXPECT_EQ(reloaded.GetString("G_IS_AUTO_PLAY", "none"), "none");
    // Saving, reloading and asking for the wrong kind all stay silent in the log.
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PreferencesStoreTest, NothingReachesTheFileWithoutSave) {
    const std::string path = PathOf("prefs.json");
    {
        PreferencesStore store(path);
        store.SetString("PLAYER_ID", "p-1");
        ASSERT_TRUE(store.Save());
        // One removal and one addition stay unsaved. The store is then destroyed, which shows that
        // the destructor does not write them.
        store.DeleteKey("PLAYER_ID");
        store.SetInt("LAST_LEVEL_UNLOCKED", 3);
    }
    PreferencesStore reloaded(path);
    EXPECT_EQ(reloaded.GetString("PLAYER_ID"), "p-1");
    EXPECT_FALSE(reloaded.HasKey("LAST_LEVEL_UNLOCKED"));
}

TEST_F(PreferencesStoreTest, SavedFileIsPrivateAndLeavesNoTemporaryBehind) {
    const std::string path = PathOf("prefs.json");
    // The old file is readable by others, mode 0644, so the check for 0600 proves that saving does
    // not carry the old mode over.
    WriteFile(path, R"({"ints":{},"floats":{},"texts":{"OLD":"x"}})");
    ::chmod(path.c_str(), 0644);
    PreferencesStore store(path);
    store.SetString("LOGIN_TOKEN", "secret-token");
    ASSERT_TRUE(store.Save());

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // The whole directory is compared, so a leftover temporary of any name would fail the test.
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
    // This store loads the old value first, so the failed save has something to lose.
    PreferencesStore store(path);
    store.SetString("PLAYER_ID", "new");
    EXPECT_FALSE(store.Save());
    // The count covers both stores: the loads and the first save logged nothing, and the failed
    // save logged one line.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0].first, LogLevel::Error);
    // A fresh store shows what the file holds, independent of the memory of the one that failed.
    EXPECT_EQ(PreferencesStore(path).GetString("PLAYER_ID"), "old");
}

TEST_F(PreferencesStoreTest, UnreadableFilesAreReportedOnceAndTreatedAsEmpty) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The noise begins with a zero byte, which would end a plain C string at once, so its length
    // is given: 3 bytes, 12 letters and signs, and the closing zero make 16.
    const std::vector<Case> cases = {
        {"truncated", R"({"ints":{"A":1},"texts":{"LOGIN_TOKEN":"secret-tok)"},
        {"not an object", "[1, 2, 3]"},
        {"binary noise", std::string("\x00\xff\x13secret-token", 16)},
        // The JSON reader takes no number beyond a double, so this one costs the whole file;
        // the store itself never writes one.
        {"a number beyond double", R"({"floats":{"A":-1e400},"texts":{"LOGIN_TOKEN":"secret"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines_.clear();
        const std::string path = PathOf("broken.json");
        WriteFile(path, c.text);
        PreferencesStore store(path);
        // The truncated text has a complete A before the break, yet nothing is salvaged from a
        // file that does not parse.
        EXPECT_FALSE(store.HasKey("A"));
        EXPECT_EQ(store.GetString("LOGIN_TOKEN"), "");
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_EQ(lines_[0].first, LogLevel::Warning);
        // The file texts that hold a token contain this word, so a log line that quoted the file's
        // content would be caught.
        EXPECT_EQ(lines_[0].second.find("secret"), std::string::npos) << lines_[0].second;
        // The store is usable and the next save repairs the file.
        store.SetInt("A", 2);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferencesStore(path).GetInt("A"), 2);
    }
}

TEST_F(PreferencesStoreTest, ABadMemberIsDroppedAloneAndTheRestIsKept) {
    struct Case {
        const char* name;
        std::string kind;  // where the bad member goes, next to a good member of every kind
        std::string value; // its value as the file holds it
    };
    // The numbers lie just past the limits: int ends at 2147483647 and -2147483648, and float near
    // 3.4e38. All of them fit a double, so the file still parses and the store itself must drop
    // them. An empty value marks the case where the whole group is replaced by a list.
    const std::vector<Case> cases = {
        {"a float beyond float", "floats", "1e39"},
        {"an integer beyond int", "ints", "2147483648"},
        {"an integer below int", "ints", "-2147483649"},
        {"a huge integer written as a float", "ints", "1e300"},
        {"a fraction for an integer", "ints", "2.5"},
        {"a text for an integer", "ints", R"("1")"},
        {"null for a float", "floats", "null"},
        {"a number for a text", "texts", "7"},
        {"a list for a text", "texts", R"(["secret-token"])"},
        {"a kind that is not an object", "floats", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines_.clear();
        const std::string path = PathOf("prefs.json");
        // Builds one group of the file. With kind floats and value 1e39, the floats group becomes
        // {"GOOD_FLOAT":0.5,"BAD":1e39}, while ints and texts hold just their good member.
        const auto kind = [&c](const std::string& name, const std::string& good) {
            if (name != c.kind) {
                return "\"" + name + "\":{" + good + "}";
            }
            return "\"" + name +
                   "\":" + (c.value.empty() ? "[1,2]" : "{" + good + ",\"BAD\":" + c.value + "}");
        };
        WriteFile(path, "{" + kind("ints", R"("GOOD_INT":4)") + "," +
                            kind("floats", R"("GOOD_FLOAT":0.5)") + "," +
                            kind("texts", R"("PLAYER_ID":"p-1")") + "}");
        PreferencesStore store(path);
        EXPECT_FALSE(store.HasKey("BAD"));
        EXPECT_EQ(store.GetString("PLAYER_ID"), "p-1");
        EXPECT_EQ(store.GetInt("GOOD_INT"), 4);
        // When the group itself is a list, GOOD_FLOAT was never written to the file, so there is
        // nothing to check.
        if (!c.value.empty()) {
            EXPECT_FLOAT_EQ(store.GetFloat("GOOD_FLOAT"), 0.5f);
        }
        // Dropping a member gives one warning, and its text must not repeat the dropped value.
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_EQ(lines_[0].first, LogLevel::Warning);
        EXPECT_EQ(lines_[0].second.find("secret"), std::string::npos) << lines_[0].second;
        // What is saved again reads back whole at the next start, and then the next.
        ASSERT_TRUE(store.Save());
        // The first round reads what the store above saved, the second what the first round saved.
        // No warning in either means the bad member is really gone from the file.
        for (int start = 0; start < 2; ++start) {
            lines_.clear();
            PreferencesStore next(path);
            EXPECT_EQ(next.GetString("PLAYER_ID"), "p-1");
            EXPECT_EQ(next.GetInt("GOOD_INT"), 4);
            EXPECT_TRUE(lines_.empty());
            ASSERT_TRUE(next.Save());
        }
    }
}

TEST_F(PreferencesStoreTest, AValueTheFileCouldNotHoldIsRefusedAndNothingChanges) {
    const std::string path = PathOf("prefs.json");
    PreferencesStore store(path);
    // Good values go in first, so a refusal can be seen to leave the earlier value in place and
    // not merely to store nothing.
    ASSERT_TRUE(store.SetFloat("LEVEL", 0.75f));
    ASSERT_TRUE(store.SetString("PLAYER_ID", "p-1"));
    // JSON has no way to write infinity or NaN.
    EXPECT_FALSE(store.SetFloat("LEVEL", std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(store.SetFloat("LEVEL", -std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(store.SetFloat("LEVEL", std::numeric_limits<float>::quiet_NaN()));
    // Texts and keys must be valid UTF-8. The byte ff never occurs in it, c3 lacks its second
    // byte, and e2 82 lacks its third.
    EXPECT_FALSE(store.SetString("PLAYER_ID", "p\xff-2"));
    EXPECT_FALSE(store.SetString("\xc3", "text"));
    EXPECT_FALSE(store.SetInt("\xe2\x82", 1));
    EXPECT_FLOAT_EQ(store.GetFloat("LEVEL"), 0.75f);
    EXPECT_EQ(store.GetString("PLAYER_ID"), "p-1");
    // The save succeeds because the refused values left nothing behind in the store.
    ASSERT_TRUE(store.Save());
    // Drops whatever was logged so far, so the last check speaks of the reload alone.
    lines_.clear();
    PreferencesStore reloaded(path);
    EXPECT_FLOAT_EQ(reloaded.GetFloat("LEVEL"), 0.75f);
    EXPECT_EQ(reloaded.GetString("PLAYER_ID"), "p-1");
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PreferencesStoreTest, LinksAreRefusedNamedAndLeftAsTheyAre) {
    const std::string outside = PathOf("outside.txt");
    struct Case {
        const char* name;
        std::string link; // the data file made a link to `outside`
        bool targetExists;
    };
    // An existing target shows whether it would be read or overwritten, a dangling link whether
    // its target would be created. Both are tried for the data file and for the temporary.
    const std::vector<Case> cases = {
        {"the file links to another file", "prefs.json", true},
        {"the file is a dangling link", "prefs.json", false},
        {"the temporary links to another file", "prefs.json.tmp", true},
        {"the temporary is a dangling link", "prefs.json.tmp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a link deletes the link and not its target, and removing a missing path is no
        // error, so the clean-up also works in the first round.
        fs::remove(PathOf("prefs.json"));
        fs::remove(PathOf("prefs.json.tmp"));
        fs::remove(outside);
        if (c.targetExists) {
            WriteFile(outside, R"({"texts":{"PLAYER_ID":"from-outside"}})");
            ::chmod(outside.c_str(), 0644);
        }
        fs::create_symlink(outside, PathOf(c.link));
        lines_.clear();
        PreferencesStore store(PathOf("prefs.json"));
        // With prefs.json linked to the existing file, reading through the link would give
        // from-outside here. In the temporary's cases there is no data file yet.
        EXPECT_EQ(store.GetString("PLAYER_ID"), "");
        store.SetString("PLAYER_ID", "p-1");
        EXPECT_FALSE(store.Save());
        ASSERT_FALSE(lines_.empty());
        // The last line logged must name the link's path, so a user can find what blocks the save.
        EXPECT_NE(lines_.back().second.find(PathOf(c.link)), std::string::npos)
            << lines_.back().second;
        EXPECT_TRUE(fs::is_symlink(PathOf(c.link)));
        if (c.targetExists) {
            std::ifstream in(outside);
            std::string text((std::istreambuf_iterator<char>(in)), {});
            // The target keeps both its text and its mode 0644; a save through the link would have
            // changed the text.
            EXPECT_EQ(text, R"({"texts":{"PLAYER_ID":"from-outside"}})");
            struct stat info {};
            ASSERT_EQ(::stat(outside.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0644u);
        } else {
            EXPECT_FALSE(fs::exists(outside));
        }
    }
}

TEST_F(PreferencesStoreTest, AFailedSavePutsBackWhatTheFileHoldsAndTellsTheListener) {
    const std::string path = PathOf("prefs.json");
    PreferencesStore store(path);
    int failures = 0;
    store.SetSaveFailureListener([&failures] { ++failures; });
    store.SetInt("SETTING_VOLUME_ON_MASTER", 1);
    ASSERT_TRUE(store.Save());
    // A directory in the temporary's place makes the save fail.
    fs::create_directory(path + ".tmp");
    // One key is changed and one is new, because undoing them differs: the first returns to 1 and
    // the second disappears.
    store.SetInt("SETTING_VOLUME_ON_MASTER", 0);
    store.SetInt("NEW", 3);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(store.GetInt("SETTING_VOLUME_ON_MASTER"), 1);
    EXPECT_FALSE(store.HasKey("NEW"));
    // A stale temporary file (not a directory) left by a killed save is replaced.
    fs::remove(path + ".tmp");
    WriteFile(path + ".tmp", "half a sav");
    // The value has to be set again, since the failed save put it back to 1.
    store.SetInt("SETTING_VOLUME_ON_MASTER", 0);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferencesStore(path).GetInt("SETTING_VOLUME_ON_MASTER", 1), 0);
    // A save that succeeds does not call the listener.
    EXPECT_EQ(failures, 1);
}

TEST_F(PreferencesStoreTest, SavesThatFailedWhileNobodyListenedAreToldToTheNextListenerOnce) {
    const std::string path = PathOf("prefs.json");
    PreferencesStore store(path);
    fs::create_directory(path + ".tmp");
    store.SetInt("AGREED", 1);
    // Both saves fail before a listener is set, so the store has to remember that there is
    // something to tell.
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    int failures = 0;
    store.SetSaveFailureListener([&failures] { ++failures; });
    EXPECT_EQ(failures, 1) << "told at once, once for both";
    // Adding 10 tells the listeners apart: the next failure gives 1 + 10 = 11 only if the new one
    // replaced the old, while calling both would give 12.
    store.SetSaveFailureListener([&failures] { failures += 10; });
    EXPECT_EQ(failures, 1) << "already told";
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(failures, 11);
}

TEST_F(PreferencesStoreTest, MissingFileIsAQuietFirstStart) {
    // Unlike a broken file, an absent one is the normal state before the first save, so it gives
    // an empty store and no warning.
    PreferencesStore store(PathOf("absent.json"));
    EXPECT_FALSE(store.HasKey("PLAYER_ID"));
    EXPECT_TRUE(lines_.empty());
}

} // namespace
} // namespace qelmo
