// The device the game runs on: a stable identifier for guest sign-in, the local date and time
// (the clock shared with the game service), the persistent data directory, opening an address
// in the browser, and quitting. The identifier is derived from the machine id hashed with the
// app's name, so the raw machine id never leaves the machine and other apps cannot match it.
// Leaves out anything phone-specific (no advertising ids, no hardware queries).
#pragma once

#include "platform/DeviceClock.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qelmo {

struct DeviceSettings {
    /// The app's own name: salts the identifier and names the data directory.
    std::string appName = "qelmo";
    /// Where the machine id is read from, first found wins.
    std::vector<std::filesystem::path> machineIdFiles{"/etc/machine-id",
                                                      "/var/lib/dbus/machine-id"};
    /// The base data directory ($XDG_DATA_HOME, else $HOME/.local/share).
    std::filesystem::path dataHome;
    /// The data directory itself, in place of `<dataHome>/<appName>` (a player's choice).
    std::filesystem::path dataDirectory;
    /// Opens an address in the browser; true when it was handed over. The default runs
    /// xdg-open without a shell.
    std::function<bool(const std::string& url)> openUrl;

    /// The defaults, with the data home taken from the environment.
    static DeviceSettings FromEnvironment();
};

class Device {
public:
    explicit Device(DeviceClock& clock,
                    DeviceSettings settings = DeviceSettings::FromEnvironment());

    /// 32 lowercase hex digits, the same on every run on this machine for this app. Without a
    /// readable machine id a random one is made once and kept in the data directory.
    const std::string& UniqueIdentifier();

    DeviceClock& Clock() const { return clock_; }
    LocalDateTime LocalNow() const { return clock_.LocalNow(); }

    /// `<data home>/<app name>`, created (owner access only) on first use; a directory that
    /// is already there keeps its mode. Empty, with an error line, when it cannot be created.
    const std::filesystem::path& PersistentDataPath();

    /// Opens an http or https address in the browser. Anything else (other schemes, control
    /// characters, spaces) is refused with a warning line and false.
    bool OpenUrl(std::string_view url) const;

    /// Asks the app to quit: calls the handler the app installed (the engine's quit).
    void Quit();
    void SetQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }
    bool QuitRequested() const { return quitRequested_; }

private:
    std::string ReadMachineId() const;
    std::string KeptRandomId();

    DeviceClock& clock_;
    DeviceSettings settings_;
    std::string identifier_;
    std::filesystem::path dataPath_;
    std::function<void()> quitHandler_;
    bool quitRequested_ = false;
};

} // namespace qelmo
