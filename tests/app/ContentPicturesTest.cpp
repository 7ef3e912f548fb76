// `qelmo-pictures` as a process, in a real window under a virtual X server: the roster and
// the battlefield of the starter pack are written as pictures of the window's size that show
// their figures on the background, and bad requests end with exit 1 and no picture.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace qelmo {
namespace {

namespace fs = std::filesystem;

int RunPictures(const std::string& arguments) {
    const std::string command =
        std::string(QELMO_PICTURES_PATH) + " " + arguments + " >/dev/null 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Share of pixels that differ clearly from the top-left one (the sky or the backdrop).
double FigureShare(const fs::path& path, int& width, int& height) {
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (data == nullptr) {
        return 0;
    }
    long long differing = 0;
    const long long pixels = static_cast<long long>(width) * height;
    for (long long i = 0; i < pixels; ++i) {
        int difference = 0;
        for (int c = 0; c < 3; ++c) {
            difference += std::abs(data[i * 3 + c] - data[c]);
        }
        differing += difference > 60 ? 1 : 0;
    }
    stbi_image_free(data);
    return static_cast<double>(differing) / static_cast<double>(pixels);
}

class ContentPicturesTest : public ::testing::Test {
protected:
    fs::path directory = fs::path(::testing::TempDir()) /
                         ("qelmo-pictures-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::string pack = "--content " QELMO_SOURCE_DIR "/tests/packs/starter ";

    void SetUp() override { fs::create_directories(directory); }
    void TearDown() override { fs::remove_all(directory); }
};

TEST_F(ContentPicturesTest, RosterAndBattlefieldShowTheirFigures) {
    struct Case {
        const char* request;
        double least; // share of the picture the figures cover at least
    };
    const Case cases[] = {
        {"--roster heroes", 0.01}, {"--roster foes", 0.001}, {"--battle STAGE_1", 0.01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const fs::path picture = directory / "picture.png";
        ASSERT_EQ(RunPictures(pack + c.request + " " + picture.string()), 0);
        int width = 0, height = 0;
        EXPECT_GT(FigureShare(picture, width, height), c.least);
        EXPECT_EQ(width, 1280);
        EXPECT_EQ(height, 720);
        fs::remove(picture);
    }
}

TEST_F(ContentPicturesTest, BadRequestsWriteNothing) {
    const fs::path picture = directory / "picture.png";
    const std::string cases[] = {
        "--roster heroes " + picture.string(), // no pack
        pack + "--roster everyone " + picture.string(),
        pack + "--battle STAGE_99 " + picture.string(),
        pack + "--battle STAGE_1",
        "--content /nowhere --roster heroes " + picture.string(),
    };
    for (const std::string& arguments : cases) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(RunPictures(arguments), 1);
        EXPECT_FALSE(fs::exists(picture));
    }
}

} // namespace
} // namespace qelmo
