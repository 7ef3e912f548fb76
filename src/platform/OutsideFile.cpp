/*
 * Reads a whole file into memory under a size limit, and replaces a file in one step. Failures
 * come back to the caller as text rather than as log lines. Reading opens the path first and then
 * checks the open descriptor; writing fills and syncs a ".tmp" sibling before renaming it over the
 * target. Nothing is kept between calls.
 */
#include "platform/OutsideFile.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelmo {

namespace {

std::string Because(const std::string& path, int error) {
    return path + ": " + std::strerror(error);
}

// One write may take only part of the data, so the loop resumes at `done`: if 4096 of 10000 bytes
// went out, the next call offers the other 5904. A result of zero counts as failure, so the loop
// cannot spin without progress.
bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool IsLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// "save.json" gives ".", "/save.json" gives "/", and "/a/save.json" gives "/a".
std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::variant<std::string, std::string> ReadOutsideFile(const std::string& path,
                                                       std::size_t maxBytes) {
    using Result = std::variant<std::string, std::string>;
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO, which the check
    // below then refuses.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Both alternatives are strings, so the index alone tells them apart: 0 is the content, 1
        // the reason.
        return Result(std::in_place_index<1>, errno == ELOOP
                                                  ? path + " is a link; links are not followed"
                                                  : Because(path, errno));
    }
    struct stat info {};
    // Checking the descriptor rather than the path means the file checked is the file read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Result(std::in_place_index<1>, path + " is not a plain file");
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return Result(std::in_place_index<1>, path + " is larger than " +
                                                  std::to_string(maxBytes / (1024 * 1024)) +
                                                  " MiB");
    }
    std::string text;
    std::array<char, 65536> buffer{};
    while (true) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return Result(std::in_place_index<1>, Because(path, error));
        }
        if (n == 0) {
            break;
        }
        text.append(buffer.data(), static_cast<std::size_t>(n));
        // The file may grow while it is read.
        if (text.size() > maxBytes) {
            ::close(fd);
            return Result(std::in_place_index<1>, path + " is too large");
        }
    }
    ::close(fd);
    return Result(std::in_place_index<0>, std::move(text));
}

std::optional<std::string> WriteOutsideFile(const std::string& path, const std::string& data) {
    if (IsLink(path)) {
        return path + " is a link; it is left as it is";
    }
    const std::string temporary = path + ".tmp";
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temporary.c_str(), kCreate, 0600);
    if (fd < 0 && errno == EEXIST && !IsLink(temporary)) {
        // Left by a write that was cut short.
        ::unlink(temporary.c_str());
        fd = ::open(temporary.c_str(), kCreate, 0600);
    }
    if (fd < 0) {
        return Because(temporary, errno);
    }
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete content. The error is kept at once because close and unlink may change errno.
    const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
    const int writeError = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temporary.c_str());
        return Because(path, writeError);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return Because(path, renameError);
    }
    // Syncing the directory makes the rename itself durable. By now the new content is in place,
    // so a failure here is not reported.
    const int directory = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return std::nullopt;
}

} // namespace qelmo
