/*
 * Supplies what the game needs from the machine: a stable identifier, a data directory, a way to
 * open web pages and a quit signal. The identifier is a hash of the app name and a machine id, or
 * of a random id kept in the data directory when no machine id can be read. Identifier and
 * directory are worked out on first use and then remembered in the object. Failures are logged and
 * reported through an empty path, a false result or a shorter-lived identifier.
 */
#include "platform/Device.hpp"

#include "platform/Log.hpp"
#include "platform/OpenInBrowser.hpp"

#include <sodium.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace qelmo {

namespace {

constexpr std::size_t kIdentifierBytes = 16;
const char* const kKeptIdFile = "device-id";

std::string Trimmed(std::string text) {
    // Takes unsigned char because isspace is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() turns the reverse iterator into the position just after the last non-space character.
    // For a text of spaces only, the first erase has already emptied it and this one removes
    // nothing.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// A file that is missing or cannot be read gives the empty text, the same as a blank first line.
std::string FirstLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return Trimmed(line);
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
    // sodium_bin2hex also writes a closing zero, so 16 bytes need 33 characters; pop_back then
    // leaves the 32 digits.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

bool IsHexIdentifier(const std::string& text) {
    return text.size() == kIdentifierBytes * 2 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

bool IsLink(const std::filesystem::path& path) {
    // symlink_status looks at the link itself rather than its target. With the error code passed
    // in, a missing file counts as no link instead of throwing.
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
}

// Writes a file of the data directory, owner-only when new, never through a link.
bool KeepInFile(const std::filesystem::path& path, const std::string& text) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close comes first in the test so that the descriptor is released even when the write fell
    // short.
    return ::close(fd) == 0 && written;
}

bool IsSafeWebAddress(std::string_view url) {
    bool web = url.starts_with("https://") || url.starts_with("http://");
    bool plain =
        std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return web && plain && url.find("://") + 3 < url.size();
}

} // namespace

DeviceSettings DeviceSettings::FromEnvironment() {
    DeviceSettings settings;
    // A relative XDG_DATA_HOME is not valid and is ignored, as the XDG rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute()) {
        settings.dataHome = xdg;
    } else if (home && *home) {
        settings.dataHome = std::filesystem::path(home) / ".local" / "share";
    }
    return settings;
}

Device::Device(DeviceClock& clock, DeviceSettings settings)
    : clock_(clock), settings_(std::move(settings)) {
    // sodium_init returns 1 when the library is already running, so only a negative result is a
    // failure.
    if (sodium_init() < 0) {
        Log::Error("The device could not start libsodium");
    }
    if (!settings_.openUrl) {
        settings_.openUrl = OpenInBrowser;
    }
}

const std::string& Device::UniqueIdentifier() {
    if (!identifier_.empty()) {
        return identifier_;
    }
    std::string machineId = ReadMachineId();
    if (machineId.empty()) {
        // The kept id goes through the same hash, so the identifier handed out differs from the
        // text in the file.
        machineId = KeptRandomId();
    }
    // The app name and the machine id, separated so that no two pairs hash the same text.
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, kIdentifierBytes);
    crypto_generichash_update(&state,
                              reinterpret_cast<const unsigned char*>(settings_.appName.data()),
                              settings_.appName.size());
    // Without the zero byte, "ab" with "c" and "a" with "bc" would both hash "abc".
    const unsigned char separator = 0;
    crypto_generichash_update(&state, &separator, 1);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(machineId.data()),
                              machineId.size());
    std::array<unsigned char, kIdentifierBytes> digest{};
    crypto_generichash_final(&state, digest.data(), digest.size());
    identifier_ = Hex(digest.data(), digest.size());
    return identifier_;
}

// The order of machineIdFiles decides: the first file with a non-empty first line wins.
std::string Device::ReadMachineId() const {
    for (const auto& path : settings_.machineIdFiles) {
        std::string id = FirstLine(path);
        if (!id.empty()) {
            return id;
        }
    }
    return {};
}

// A machine without a machine id still needs an identifier that survives restarts: make a
// random one once and keep it in the data directory.
std::string Device::KeptRandomId() {
    const std::filesystem::path& directory = PersistentDataPath();
    std::filesystem::path file = directory / kKeptIdFile;
    if (!directory.empty()) {
        std::string kept = IsLink(file) ? std::string() : FirstLine(file);
        // Text of the wrong length or with other characters is treated as no id, and a new one is
        // written over it.
        if (IsHexIdentifier(kept)) {
            return kept;
        }
    }
    std::array<unsigned char, kIdentifierBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::string made = Hex(bytes.data(), bytes.size());
    if (directory.empty()) {
        Log::Warning("No machine id and no data directory: the device identifier lasts one run");
        return made;
    }
    if (!KeepInFile(file, made + "\n")) {
        Log::Warning("The device identifier could not be kept in " + file.string() +
                     " (a link in its place is not followed)");
    } else {
        Log::Info("No machine id found; a device identifier was made and kept");
    }
    return made;
}

const std::filesystem::path& Device::PersistentDataPath() {
    if (!dataPath_.empty()) {
        return dataPath_;
    }
    if (settings_.dataDirectory.empty() && settings_.dataHome.empty()) {
        Log::Error("No data directory: neither XDG_DATA_HOME nor HOME is set");
        return dataPath_;
    }
    // A set dataDirectory is used exactly as given; only the dataHome route adds the app name.
    std::filesystem::path path = settings_.dataDirectory.empty()
                                     ? settings_.dataHome / settings_.appName
                                     : settings_.dataDirectory;
    std::error_code error;
    // Has to be asked before create_directories, after which the directory exists either way.
    const bool existed = std::filesystem::exists(path, error);
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path)) {
        Log::Error("The data directory " + path.string() +
                   " could not be created: " + error.message());
        return dataPath_;
    }
    // The player store and the preferences live here; only their owner may read them. A
    // directory that was already there (a player's choice) keeps the mode it has.
    if (!existed) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    // Stored only on success, so after a failure the next call tries again.
    dataPath_ = path;
    return dataPath_;
}

bool Device::OpenUrl(std::string_view url) const {
    if (!IsSafeWebAddress(url)) {
        Log::Warning("Refused to open an address that is not a plain web address");
        return false;
    }
    if (!settings_.openUrl(std::string(url))) {
        Log::Warning("The browser could not be started for " + std::string(url));
        return false;
    }
    return true;
}

void Device::Quit() {
    // Set before the handler runs, so a handler that looks at the flag already finds it true.
    quitRequested_ = true;
    Log::Info("Quit requested");
    if (quitHandler_) {
        quitHandler_();
    }
}

} // namespace qelmo
