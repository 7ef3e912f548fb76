// The folder of kept fights: the twenty newest stay, newest first; a file is written whole
// through a sibling of its own, never through a link (in the folder's place, the file's or
// the sibling's); an export copies a kept fight to a folder or a file.
#include "app/game/ReplayFolder.hpp"
#include "TempDirectory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qelmo {
namespace {

namespace fs = std::filesystem;

// The seed is the only field that varies, so comparing a file with ToText() tells which fight it
// holds.
BattleReplay Fight(std::uint64_t seed) {
    BattleReplay replay;
    replay.contentId = "starter";
    replay.contentHash = "0123456789abcdef";
    replay.stage = "STAGE_1";
    replay.seed = seed;
    replay.team = {{0, "CHAR_KNIGHT", 1, {}}};
    return replay;
}

// A file that cannot be opened reads as an empty string instead of throwing.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ReplayFolderTest, TheTwentyNewestFightsStayNewestFirst) {
    const testing::TempDirectory directory;
    const ReplayFolder folder(directory.Path() / "replays");
    // The time stamps 1000 to 1024 rise with the seeds 0 to 24, so newest first also means highest
    // seed first.
    for (int fight = 0; fight < 25; ++fight) {
        ASSERT_EQ(folder.Keep(Fight(fight), 1000 + fight), std::nullopt);
    }
    // Two fights in one millisecond are both kept.
    ASSERT_EQ(folder.Keep(Fight(99), 1024), std::nullopt);
    // Twenty-six fights went in. Seed 99 and seeds 24 down to 6 make the twenty that stay, and
    // seeds 0 to 5 are gone.
    const auto kept = folder.List();
    ASSERT_EQ(kept.size(), ReplayFolder::kKept);
    // Seeds 99 and 24 share the stamp 1024; the one kept later is listed first.
    EXPECT_EQ(Read(kept[0]), Fight(99).ToText());
    EXPECT_EQ(Read(kept[1]), Fight(24).ToText());
    EXPECT_EQ(Read(kept.back()), Fight(6).ToText());
    for (const auto& entry : fs::directory_iterator(folder.Folder())) {
        EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
    }
}

TEST(ReplayFolderTest, NoLinkIsFollowed) {
    const testing::TempDirectory directory;
    const fs::path elsewhere = directory.Path() / "elsewhere";
    fs::create_directories(elsewhere);
    // Each case puts a link in one place that Keep() writes to, before the folder is used.
    struct Case {
        const char* what;
        void (*place)(const fs::path& folder, const fs::path& elsewhere);
    };
    const Case cases[] = {
        {"the folder",
         [](const fs::path& folder, const fs::path& target) {
             fs::create_directory_symlink(target, folder);
         }},
        {"the file",
         [](const fs::path& folder, const fs::path& target) {
             fs::create_directories(folder);
             // The name has to be the one Keep() picks for stamp 5000, or the link would lie
             // beside the write and the case would prove nothing. The target does not exist, so a
             // write through the link would create it.
             fs::create_symlink(target / "victim", folder / "fight-000000000005000-00.qreplay");
         }},
        {"the sibling",
         [](const fs::path& folder, const fs::path& target) {
             fs::create_directories(folder);
             fs::create_symlink(target / "victim", folder / "fight-000000000005000-00.qreplay.tmp");
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A path of its own for each case keeps one case's link out of the next.
        const fs::path path = directory.Path() / ("replays-" + std::to_string(++n));
        c.place(path, elsewhere);
        const ReplayFolder folder(path);
        // The result is left unchecked, because the test is only about what appears in the link's
        // target.
        folder.Keep(Fight(1), 5000);
        EXPECT_TRUE(fs::is_empty(elsewhere)) << "written through a link";
        EXPECT_FALSE(fs::exists(elsewhere / "victim"));
    }
}

TEST(ReplayFolderTest, AnExportCopiesAKeptFightToAFolderOrAFile) {
    const testing::TempDirectory directory;
    const ReplayFolder folder(directory.Path() / "replays");
    ASSERT_EQ(folder.Keep(Fight(7), 1000), std::nullopt);
    const fs::path kept = folder.List().at(0);
    const fs::path exports = directory.Path() / "exports";
    fs::create_directories(exports);
    // An existing folder as target keeps the kept file's name; below, a path that does not exist
    // yet is taken as the new file's name.
    ASSERT_EQ(folder.Export(kept, exports), std::nullopt);
    EXPECT_EQ(Read(exports / kept.filename()), Fight(7).ToText());
    ASSERT_EQ(folder.Export(kept, directory.Path() / "mine.qreplay"), std::nullopt);
    EXPECT_EQ(Read(directory.Path() / "mine.qreplay"), Fight(7).ToText());
    // A missing parent folder is reported as an error.
    EXPECT_NE(folder.Export(kept, directory.Path() / "no-such-folder" / "x.qreplay"), std::nullopt);
}

} // namespace
} // namespace qelmo
