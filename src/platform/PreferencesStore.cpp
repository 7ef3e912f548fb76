#include "platform/PreferencesStore.hpp"

#include "platform/Log.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace qelmo {

namespace {

// The file is one JSON object with a member per kind, so that each key keeps its kind.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kTexts = "texts";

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

void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

PreferencesStore::PreferencesStore(std::string path) : path_(std::move(path)) {
    Load();
}

int PreferencesStore::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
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

void PreferencesStore::Load() {
    std::ifstream file(path_, std::ios::binary);
    if (!file) {
        if (errno != ENOENT) {
            Log::Warning("Preferences file " + path_ +
                         " cannot be read and is ignored: " + std::strerror(errno));
        }
        return; // a missing file is the first start: nothing saved yet
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        const auto json = nlohmann::json::parse(text.str());
        std::map<std::string, Value> loaded;
        for (const auto& [key, value] : json.at(kInts).items()) {
            loaded[key] = value.get<int>();
        }
        for (const auto& [key, value] : json.at(kFloats).items()) {
            loaded[key] = value.get<float>();
        }
        for (const auto& [key, value] : json.at(kTexts).items()) {
            loaded[key] = value.get<std::string>();
        }
        values_ = std::move(loaded);
    } catch (const nlohmann::json::exception&) {
        // Reported here, once; the store then behaves as empty and the next Save replaces
        // the broken file. The parser's own message quotes file text, which may hold the
        // login token, so it is not logged.
        Log::Warning("Preferences file " + path_ + " is unreadable and is ignored");
    }
}

bool PreferencesStore::Save() const {
    nlohmann::json json = {{kInts, nlohmann::json::object()},
                           {kFloats, nlohmann::json::object()},
                           {kTexts, nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value)) {
            json[kInts][key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            json[kFloats][key] = *real;
        } else {
            json[kTexts][key] = std::get<std::string>(value);
        }
    }
    const std::string data = json.dump(1) + "\n";

    // Write a sibling file, make it durable, then rename it over the old one: a reader sees
    // either the complete old file or the complete new one.
    const std::string temporary = path_ + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Cannot save preferences to " + temporary + ": " + std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0600);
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
    return true;
}

} // namespace qelmo
