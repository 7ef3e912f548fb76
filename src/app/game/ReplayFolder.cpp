/*
 * Stores fights as files whose names carry their order, so listing and trimming need no index.
 * Keep makes the folder, picks a free name, writes the file through WriteWhole, and then uses List
 * to find those past the limit. Export reads a kept file and sends its bytes through the same
 * WriteWhole. Failures come back as text, with an empty optional for success.
 */
#include "app/game/ReplayFolder.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace qelmo {

namespace {

constexpr const char* kExtension = ".qreplay";

// Uses lstat, which looks at the link itself and not at its target. A path that cannot be
// examined, such as a missing one, counts as no link.
bool IsLink(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Writes a sibling file of our own (never through a link, and not one left by an earlier
// try), makes it durable and renames it over `path`.
std::optional<std::string> WriteWhole(const std::filesystem::path& path, const std::string& data) {
    if (IsLink(path)) {
        return path.string() + " is a link; it is left as it is";
    }
    const std::string temporary = path.string() + ".tmp";
    // O_EXCL makes the open fail when the name is already taken, and O_NOFOLLOW refuses a link in
    // the last part of the path. Mode 0600 lets only the owner read and write.
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temporary.c_str(), kCreate, 0600);
    if (fd < 0 && errno == EEXIST) {
        if (IsLink(temporary)) {
            return temporary + " is a link; it is left as it is";
        }
        ::unlink(temporary.c_str());
        fd = ::open(temporary.c_str(), kCreate, 0600);
    }
    if (fd < 0) {
        return "cannot write " + temporary + ": " + std::strerror(errno);
    }
    bool written = true;
    // A write may take fewer bytes than asked for: of 10 bytes it may take 4, and the next turn
    // then offers the remaining 6 from offset 4.
    for (std::size_t at = 0; written && at < data.size();) {
        const ssize_t count = ::write(fd, data.data() + at, data.size() - at);
        written = count > 0;
        at += written ? static_cast<std::size_t>(count) : 0;
    }
    written = written && ::fsync(fd) == 0;
    // Saved at once, because close can change errno before the message is made. A failed rename is
    // reported from errno itself.
    const int savedErrno = errno;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(written ? errno : savedErrno);
        ::unlink(temporary.c_str());
        return "cannot write " + path.string() + ": " + reason;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReplayFolder::Keep(const BattleReplay& replay,
                                              std::int64_t endedMs) const {
    if (IsLink(folder_)) {
        return folder_.string() + " is a link; no fight is kept there";
    }
    // A folder left from an earlier fight gives EEXIST, which is fine.
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) {
        return "cannot make " + folder_.string() + ": " + std::strerror(errno);
    }
    // Named so that names sort as the fights ended; a second fight in the same millisecond
    // takes the next free number.
    char name[64];
    std::filesystem::path file;
    for (int extra = 0; extra < 100; ++extra) {
        // Zero padding to 15 digits makes text order equal time order: 1234 with extra 0 gives
        // fight-000000000001234-00.qreplay. A negative time becomes 0, since a minus sign would
        // break that order.
        std::snprintf(name, sizeof name, "fight-%015lld-%02d%s",
                      static_cast<long long>(std::max<std::int64_t>(0, endedMs)), extra,
                      kExtension);
        file = folder_ / name;
        std::error_code ignored;
        // symlink_status does not follow links, so a link with a missing target still counts as a
        // taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) {
            break;
        }
    }
    if (auto problem = WriteWhole(file, replay.ToText())) {
        return problem;
    }
    const std::vector<std::filesystem::path> kept = List();
    // List is newest first, so the entries from index 20 on are the oldest: with 21 files, only
    // kept[20] goes. A failed removal is ignored because the new fight is already stored.
    for (std::size_t i = kKept; i < kept.size(); ++i) {
        std::error_code ignored;
        std::filesystem::remove(kept[i], ignored);
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> ReplayFolder::List() const {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (IsLink(folder_)) {
        return files;
    }
    // With the error code forms, a missing folder ends the loop and gives an empty list instead of
    // throwing.
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("fight-") && name.ends_with(kExtension) &&
            it->symlink_status(error).type() == std::filesystem::file_type::regular) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end(), std::greater<>());
    return files;
}

std::optional<std::string> ReplayFolder::Export(const std::filesystem::path& file,
                                                const std::filesystem::path& destination) const {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::is_directory(destination, error)
                                             ? destination / file.filename()
                                             : destination;
    if (IsLink(file)) {
        return file.string() + " is a link; it is not copied";
    }
    std::ifstream in(file, std::ios::binary);
    // One byte more than the limit is asked for, so a count above kMaxBytes shows a file that is
    // too large without reading the rest. A shorter file sets eofbit and failbit, not badbit, and
    // so passes.
    std::string text(BattleReplay::kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad() || in.gcount() > static_cast<std::streamsize>(BattleReplay::kMaxBytes)) {
        return file.string() + " cannot be read as a replay";
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return WriteWhole(target, text);
}

} // namespace qelmo
