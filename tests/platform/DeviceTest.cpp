/*
 * Checks how a device gets its identifier, its data directory, its local time and its way to the
 * browser. The fixture's settings point the machine id files and the data home into a temporary
 * folder and record opened addresses in a list, so results can be read back without the real
 * system. A restart is played by building a second Device over the same settings: what the two
 * share can only come from the files. The identifier comes from a machine id file where one is
 * usable, otherwise from a file kept in the data directory. The test of the environment defaults
 * works on the process's own variables instead.
 */
#include "platform/Device.hpp"
#include "TempDirectory.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace qelmo {
namespace {

namespace fs = std::filesystem;

// A private folder per test holding a fake machine id file and the data home.
class DeviceTest : public ::testing::Test {
protected:
    // The unnamed stream closes at the end of its statement, so the content is on disk before the
    // path is returned.
    fs::path MachineIdFile(const std::string& content, const std::string& name = "machine-id") {
        fs::path file = root.Path() / name;
        std::ofstream(file) << content;
        return file;
    }

    // The machine id files are tried in the order given, and an empty list means the device has
    // none. The app name becomes the folder below the data home, as in share/qelmo.
    DeviceSettings Settings(std::vector<fs::path> machineIdFiles, std::string app = "qelmo") {
        DeviceSettings settings;
        settings.appName = std::move(app);
        settings.machineIdFiles = std::move(machineIdFiles);
        settings.dataHome = root.Path() / "share";
        // The opener accepts everything, so a false from OpenUrl() comes from the device's own
        // check. It captures the fixture, which outlives the devices built inside a test.
        settings.openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        return settings;
    }

    qelmo::testing::TempDirectory root;
    DeviceClock clock;
    std::vector<std::string> opened;
};

TEST_F(DeviceTest, IdentifierIsStablePerMachineAndAppAndHidesTheMachineId) {
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    fs::path file = MachineIdFile(machineId + "\n");
    std::string first = Device(clock, Settings({file})).UniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    // The identifier has the same form as the machine id, 32 lower-case hex digits, so the two
    // must be compared to show that the id is not passed on as it is.
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(first, machineId);
    EXPECT_EQ(Device(clock, Settings({file})).UniqueIdentifier(), first) << "stable across runs";
    // The app name goes into the identifier, so two apps on one machine get different ones.
    EXPECT_NE(Device(clock, Settings({file}, "other-app")).UniqueIdentifier(), first);
    fs::path otherMachine = MachineIdFile("fedcba9876543210fedcba9876543210", "other");
    EXPECT_NE(Device(clock, Settings({otherMachine})).UniqueIdentifier(), first);
    fs::path missing = root.Path() / "missing";
    EXPECT_EQ(Device(clock, Settings({missing, file})).UniqueIdentifier(), first)
        << "the first file that exists is used";
}

TEST_F(DeviceTest, WithoutMachineIdAKeptRandomIdentifierSurvivesRestarts) {
    // A file with nothing but white space exists but counts as having no machine id, which leads
    // to the random identifier.
    fs::path empty = MachineIdFile("  \n");
    std::string first = Device(clock, Settings({empty})).UniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_TRUE(fs::exists(root.Path() / "share" / "qelmo" / "device-id"));
    // The second device knows nothing of the first, so an equal random identifier must have been
    // read from the device-id file.
    EXPECT_EQ(Device(clock, Settings({empty})).UniqueIdentifier(), first);
}

TEST_F(DeviceTest, DataDirectoryIsMadeOnFirstUseForItsOwnerOnly) {
    Device device(clock, Settings({}));
    fs::path expected = root.Path() / "share" / "qelmo";
    EXPECT_FALSE(fs::exists(expected)) << "nothing is created before it is asked for";
    EXPECT_EQ(device.PersistentDataPath(), expected);
    ASSERT_TRUE(fs::is_directory(expected));
    // The mask leaves the permission bits alone; owner_all is 0700.
    EXPECT_EQ(fs::status(expected).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(DeviceTest, AChosenDataDirectoryReplacesTheDefaultAndIsMadeOwnerOnly) {
    DeviceSettings settings = Settings({});
    // Neither chosen nor place exists yet, so both levels have to be made.
    settings.dataDirectory = root.Path() / "chosen" / "place";
    settings.dataHome.clear(); // no environment needed for a chosen one
    Device device(clock, settings);
    EXPECT_EQ(device.PersistentDataPath(), settings.dataDirectory);
    ASSERT_TRUE(fs::is_directory(settings.dataDirectory));
    EXPECT_EQ(fs::status(settings.dataDirectory).permissions() & fs::perms::all,
              fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(root.Path() / "share" / "qelmo"));
}

TEST_F(DeviceTest, AnExistingDataDirectoryKeepsItsModeAndItsIdFileIsNeverALink) {
    DeviceSettings settings = Settings({});
    settings.dataDirectory = root.Path() / "existing";
    fs::create_directories(settings.dataDirectory);
    // Mode 0750 differs from the 0700 of a newly made directory, so a reset of the mode would
    // show.
    fs::permissions(settings.dataDirectory,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // The link's target holds a well-formed id, so following the link would give a believable
    // result and not an error.
    const fs::path outside = MachineIdFile("0123456789abcdef0123456789abcdef", "outside");
    fs::create_symlink(outside, settings.dataDirectory / "device-id");

    Device device(clock, settings);
    // With no machine id files the device must turn to device-id in the data directory, where the
    // link stands. It still has to return an identifier.
    const std::string identifier = device.UniqueIdentifier();
    EXPECT_EQ(identifier.size(), 32u);
    EXPECT_EQ(fs::status(settings.dataDirectory).permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // Neither read through the link nor written through it.
    EXPECT_TRUE(fs::is_symlink(settings.dataDirectory / "device-id"));
    std::string kept;
    std::ifstream(outside) >> kept;
    EXPECT_EQ(kept, "0123456789abcdef0123456789abcdef");
    // The identifier is not derived from the linked file's content either.
    EXPECT_NE(identifier, Device(clock, Settings({outside})).UniqueIdentifier());
}

TEST_F(DeviceTest, DataDirectoryThatCannotBeMadeGivesAnEmptyPath) {
    // A plain file named share stands where the data home should be, so share/qelmo cannot be
    // created below it.
    MachineIdFile("a file, not a folder", "share");
    Device device(clock, Settings({}));
    EXPECT_TRUE(device.PersistentDataPath().empty());
}

TEST(DeviceSettings, DataHomeFollowsXdgAndIgnoresARelativeOne) {
    // Null means the variable was unset, which differs from empty. The text is copied because
    // setenv may invalidate the pointer, which afterwards serves only as a flag.
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    std::string restore = savedXdg ? savedXdg : "";
    // The fallback path needs a HOME, so one is supplied when the environment has none; an
    // existing value stays the same.
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/home/someone", 1);
    std::string home = std::getenv("HOME");

    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(DeviceSettings::FromEnvironment().dataHome, fs::path("/srv/data"));
    // The XDG rules accept only absolute paths, so a relative value gives the same default as an
    // unset variable.
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(DeviceSettings::FromEnvironment().dataHome, fs::path(home) / ".local" / "share");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DeviceSettings::FromEnvironment().dataHome, fs::path(home) / ".local" / "share");
    // If the variable was unset at the start, the unsetenv above has already put that back.
    if (savedXdg) {
        setenv("XDG_DATA_HOME", restore.c_str(), 1);
    }
}

struct UrlCase {
    const char* url;
    bool opened;
};

// Deriving from the fixture gives each address its own settings and an empty list of opened
// addresses.
class DeviceUrls : public DeviceTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(DeviceUrls, OnlyPlainWebAddressesReachTheBrowser) {
    Device device(clock, Settings({}));
    EXPECT_EQ(device.OpenUrl(GetParam().url), GetParam().opened) << GetParam().url;
    // The return value alone is not enough: a refused address must not have reached the opener at
    // all.
    EXPECT_EQ(opened.size(), GetParam().opened ? 1u : 0u);
}

// Refused are other schemes, a scheme without a host, a space or line break inside the address, an
// empty text, and a text that starts with an option before the address.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceUrls,
    ::testing::Values(UrlCase{"https://example.com/privacy?lang=en", true},
                      UrlCase{"http://example.com", true}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"https://", false},
                      UrlCase{"https://example.com/a b", false},
                      UrlCase{"https://example.com/\n--help", false}, UrlCase{"", false},
                      UrlCase{"--new-window https://example.com", false}));

TEST_F(DeviceTest, QuitCallsTheAppsHandlerAndLocalTimeComesFromTheSharedClock) {
    Device device(clock, Settings({}));
    int quits = 0;
    device.SetQuitHandler([&] { ++quits; });
    device.Quit();
    EXPECT_EQ(quits, 1);
    // The request is remembered as well as passed to the handler.
    EXPECT_TRUE(device.QuitRequested());

    LocalDateTime instant{2026, 12, 24, 18, 30, 5, 0};
    // The instant goes to milliseconds and back through LocalNow(), so the two conversions must
    // undo each other for the fields to match.
    clock.Freeze(DeviceClock::ToMilliseconds(instant));
    EXPECT_EQ(device.LocalNow(), instant);
    EXPECT_EQ(&device.Clock(), &clock);
}

} // namespace
} // namespace qelmo
