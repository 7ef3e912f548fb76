/*
 * Keeps typed preferences in a map that is filled from a JSON file at construction; the getters
 * and setters touch only this map. Save turns the whole map into JSON and hands it to Write, which
 * replaces the file. A second map, `saved_`, mirrors the last loaded or saved state, and a failed
 * Save restores the first map from it. Values are checked both when set and when loaded, so Save
 * can serialize the map without checking again.
 */
#include "platform/PreferencesStore.hpp"

#include "platform/Log.hpp"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace qelmo {

namespace {

// The file is one JSON object with a member per kind, so that each key keeps its kind.
constexpr const char* kInts = "ints";
// These names are the file format: changing one makes Load skip the values already stored under
// the old name.
constexpr const char* kFloats = "floats";
constexpr const char* kTexts = "texts";
// A key named in the log is cut to this many bytes: a damaged file may hold any key.
constexpr std::size_t kLoggedKeyBytes = 64;

// Resumes after a partial write at the first byte not yet taken, and repeats a call that a signal
// interrupted. On false, errno still holds the reason, which Write reads.
bool WriteAll(int fd, const std::string& data) {
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a finished rename in this directory durable. It is best effort: neither a failed open nor
// a failed sync reaches the caller.
void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Uses lstat because stat would describe the link's target. A path that does not exist counts as
// no link, so a first save can go ahead.
bool IsLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// What the file's writer accepts is exactly what its reader accepts: text the JSON writer
// refuses (bytes that are not UTF-8) would make the whole file unreadable.
bool IsValidUtf8(const std::string& text) {
    try {
        static_cast<void>(nlohmann::json(text).dump());
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// Returns the key as a quoted JSON string, so a line break in it is escaped and cannot split the
// log line. The cut at 64 bytes may fall inside a multi-byte character; the replace handler
// substitutes the broken piece where the default one would throw.
std::string LoggedKey(const std::string& key) {
    std::string shown = nlohmann::json(key.substr(0, kLoggedKeyBytes))
                            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return key.size() > kLoggedKeyBytes ? shown + "…" : shown;
}

// An integer member within `int`; a fraction, a text or a number beyond it is none.
std::optional<int> IntMember(const nlohmann::json& value) {
    // The parser stores non-negative integers as unsigned, and is_number_integer is true for those
    // as well, so this test has to come first. 2147483647 passes, while 2147483648 gives nothing.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

// A number member that a finite `float` holds.
std::optional<float> FloatMember(const nlohmann::json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const auto number = value.get<double>();
    // The range is checked before narrowing, since converting a double beyond float's range is
    // undefined: 1e39 is a finite double but is refused. Whole numbers such as 2 are accepted too.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::optional<std::string> TextMember(const nlohmann::json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    return value.get<std::string>();
}

} // namespace

PreferencesStore::PreferencesStore(std::string path) : path_(std::move(path)) {
    Load();
    // Gives the first failed Save something to go back to: the values that were loaded, or an
    // empty map.
    saved_ = values_;
}

int PreferencesStore::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    // The kind is tested first because std::get throws on a mismatch. No conversion is made: a key
    // holding the float 2.0 gives the default here.
    if (found == values_.end() || !std::holds_alternative<int>(found->second)) {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<float>(found->second)) {
        return defaultValue;
    }
    return std::get<float>(found->second);
}

std::string PreferencesStore::GetString(const std::string& key,
                                        const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) {
        return defaultValue;
    }
    return std::get<std::string>(found->second);
}

bool PreferencesStore::SetInt(const std::string& key, int value) {
    if (!IsValidUtf8(key)) {
        Log::Warning("A preference whose key is not UTF-8 was not stored");
        return false;
    }
    // Replaces whatever the key held, including a value of another kind. The change stays in
    // memory until Save.
    values_[key] = value;
    return true;
}

bool PreferencesStore::SetFloat(const std::string& key, float value) {
    // JSON has no notation for infinity or NaN; the writer would put null in their place, which
    // FloatMember refuses on the next load.
    if (!IsValidUtf8(key) || !std::isfinite(value)) {
        Log::Warning("The preference " + LoggedKey(key) + " was not stored: not a finite number");
        return false;
    }
    values_[key] = value;
    return true;
}

bool PreferencesStore::SetString(const std::string& key, std::string value) {
    if (!IsValidUtf8(key) || !IsValidUtf8(value)) {
        Log::Warning("The preference " + LoggedKey(key) + " was not stored: not UTF-8 text");
        return false;
    }
    values_[key] = std::move(value);
    return true;
}

void PreferencesStore::Load() {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) {
            Log::Warning("Preferences file " + path_ +
                         " is a link; it is ignored and left as it is");
        } else if (errno != ENOENT) {
            Log::Warning("Preferences file " + path_ +
                         " cannot be read and is ignored: " + std::strerror(errno));
        }
        return; // a missing file is the first start: nothing saved yet
    }
    std::string text;
    struct stat info {};
    // A directory can be opened for reading as well, so the file type is checked before anything
    // is read. A read error later clears the same flag, and the partial text is then rejected as a
    // whole.
    bool readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::array<char, 4096> buffer{};
    while (readable) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        readable = n >= 0;
        if (n <= 0) {
            break;
        }
        text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    // The parser's own message quotes file text, which may hold the login token, so it is
    // not logged.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // With exceptions turned off, a syntax error yields a discarded value instead of a throw. An
    // empty file ends up here too, since empty text is not valid JSON.
    if (!readable || json.is_discarded() || !json.is_object()) {
        Log::Warning("Preferences file " + path_ + " is unreadable and is ignored");
        return;
    }
    // `member` is one of the checkers above and returns an empty optional for a value it refuses.
    // A kind missing from the file is skipped without a warning.
    const auto loadKind = [this, &json](const char* kind, auto member) {
        if (!json.contains(kind)) {
            return;
        }
        if (!json[kind].is_object()) {
            Log::Warning("Preferences file " + path_ + ": \"" + kind +
                         "\" is not an object; its values are dropped");
            return;
        }
        for (const auto& [key, value] : json[kind].items()) {
            if (auto checked = member(value)) {
                values_[key] = std::move(*checked);
            } else {
                Log::Warning("Preferences file " + path_ + ": " + kind + " " + LoggedKey(key) +
                             " is out of range or of the wrong kind and is dropped");
            }
        }
    };
    // All kinds share one map, so a key listed under several of them keeps the last one loaded:
    // texts win over floats, and floats over ints.
    loadKind(kInts, IntMember);
    loadKind(kFloats, FloatMember);
    loadKind(kTexts, TextMember);
}

bool PreferencesStore::Save() {
    // Each kind is written even when it has no values. The file is built from the map alone, so a
    // member dropped by Load disappears from it with the next successful Save.
    nlohmann::json json = {{kInts, nlohmann::json::object()},
                           {kFloats, nlohmann::json::object()},
                           {kTexts, nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value)) {
            json[kInts][key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            // The float widens to double exactly, so it survives the round trip: 0.1f is written
            // as 0.10000000149011612 and narrows back to the same float on load.
            json[kFloats][key] = *real;
        } else {
            json[kTexts][key] = std::get<std::string>(value);
        }
    }
    if (Write(json.dump(1) + "\n")) {
        saved_ = values_;
        return true;
    }
    // Drops every change since the last successful Save, not just the latest: with 3 saved, then 4
    // and 5 set, a failure brings back 3. This comes before the listener call, so the listener
    // already reads the restored values.
    values_ = saved_;
    if (saveFailureListener_) {
        saveFailureListener_();
    } else {
        failureUntold_ = true;
    }
    return false;
}

void PreferencesStore::SetSaveFailureListener(std::function<void()> listener) {
    saveFailureListener_ = std::move(listener);
    // The flag records that a failure happened, not how many, so several early failures give one
    // call. It is cleared before the call so that a listener set from inside it is not told again.
    // Passing an empty listener leaves the flag for the next one.
    if (saveFailureListener_ && failureUntold_) {
        failureUntold_ = false;
        saveFailureListener_();
    }
}

bool PreferencesStore::Write(const std::string& data) const {
    if (IsLink(path_)) {
        Log::Error("Cannot save preferences: " + path_ + " is a link; it is left as it is");
        return false;
    }
    // Write a sibling file, make it durable, then rename it over the old one: a reader sees
    // either the complete old file or the complete new one. The sibling is always a new
    // file of this store's own; one left by an interrupted save is removed first, a link in
    // its place is not followed.
    const std::string temporary = path_ + ".tmp";
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    // The mode is given at creation, so the file is not open to other users even while it is being
    // filled.
    int fd = ::open(temporary.c_str(), kCreate, 0600);
    if (fd < 0 && errno == EEXIST) {
        if (IsLink(temporary)) {
            Log::Error("Cannot save preferences: " + temporary + " is a link; it is left as it is");
            return false;
        }
        ::unlink(temporary.c_str());
        fd = ::open(temporary.c_str(), kCreate, 0600);
    }
    if (fd < 0) {
        Log::Error("Cannot save preferences to " + temporary + ": " + std::strerror(errno));
        return false;
    }
    // The sync must succeed before the rename, or a crash could leave the new name on incomplete
    // data. errno is copied here because close may overwrite it.
    const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path_.c_str()) != 0) {
        Log::Error("Cannot save preferences to " + path_ + ": " +
                   std::strerror(written ? errno : savedErrno));
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(DirectoryOf(path_));
    // Reached only once the new file is in place, so the handler can rely on `path_` holding the
    // new data.
    if (onSaved_) {
        onSaved_();
    }
    return true;
}

} // namespace qelmo
