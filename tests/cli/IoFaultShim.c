/* An LD_PRELOAD library for the fault tests: it fails a chosen write or sync call made on
 * files whose path contains QELMO_FAULT_PATH, so that a failing disk can be played against
 * the player store and the preferences of a real console process.
 *
 *   QELMO_FAULT_PATH     only calls on files whose path contains this text count
 *   QELMO_FAULT_KIND     "write" (write, pwrite: failed as a full disk), "sync" (fsync,
 *                        fdatasync: failed as an I/O error) or "kill" (any of those and
 *                        rename: the process is killed just before the call)
 *   QELMO_FAULT_AT       the counted call that fails (1 is the first); 0 fails none
 *   QELMO_FAULT_PERSIST  "1": every counted call from that one on fails too
 *   QELMO_FAULT_COUNT    a file that receives, at exit, how many calls were counted
 *   QELMO_FAULT_SAVES    a file that receives, after every rename onto a counted path, the
 *                        renamed file's bytes as one record: their size on a line, then them
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

enum Kind { KIND_WRITE, KIND_SYNC, KIND_RENAME };

static long counted;

static int PathMatches(const char* path) {
    const char* match = getenv("QELMO_FAULT_PATH");
    return match != NULL && *match != '\0' && strstr(path, match) != NULL;
}

static int Matches(int fd) {
    char link[64];
    char target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0) {
        return 0;
    }
    target[length] = '\0';
    return PathMatches(target);
}

/* Counts a call of `kind` on a matching file; whether it fails. A kill ends the process here,
 * before the call. */
static int CountAndChoose(enum Kind kind, int matches) {
    const char* chosen = getenv("QELMO_FAULT_KIND");
    const int killing = chosen != NULL && strcmp(chosen, "kill") == 0;
    const enum Kind chosenKind =
        chosen != NULL && strcmp(chosen, "sync") == 0 ? KIND_SYNC : KIND_WRITE;
    if ((!killing && kind != chosenKind) || !matches) {
        return 0;
    }
    ++counted;
    const char* at = getenv("QELMO_FAULT_AT");
    const long failAt = at != NULL ? atol(at) : 0;
    const char* persist = getenv("QELMO_FAULT_PERSIST");
    const int persistent = persist != NULL && strcmp(persist, "1") == 0;
    const int chosenCall = failAt > 0 && (counted == failAt || (persistent && counted > failAt));
    if (chosenCall && killing) {
        raise(SIGKILL);
    }
    return chosenCall;
}

static int ShouldFail(enum Kind kind, int fd) {
    return CountAndChoose(kind, Matches(fd));
}

/* Appends the bytes of the file at `path` to the saves record file, if one is asked for. */
static void RecordSave(const char* path) {
    const char* records = getenv("QELMO_FAULT_SAVES");
    if (records == NULL) {
        return;
    }
    FILE* saved = fopen(path, "rb");
    FILE* out = fopen(records, "ab");
    if (saved != NULL && out != NULL) {
        char bytes[65536];
        const size_t size = fread(bytes, 1, sizeof bytes, saved);
        fprintf(out, "%zu\n", size);
        fwrite(bytes, 1, size, out);
    }
    if (saved != NULL) {
        fclose(saved);
    }
    if (out != NULL) {
        fclose(out);
    }
}

/* The C library's definition of a function this library replaces. ISO C has no conversion
 * from an object pointer to a function pointer, so the address is copied. */
#define LOAD_REAL(variable, name)                                                                  \
    do {                                                                                           \
        void* found = dlsym(RTLD_NEXT, name);                                                      \
        memcpy(&(variable), &found, sizeof(variable));                                             \
    } while (0)

ssize_t write(int fd, const void* data, size_t size) {
    if (ShouldFail(KIND_WRITE, fd)) {
        errno = ENOSPC;
        return -1;
    }
    ssize_t (*real)(int, const void*, size_t);
    LOAD_REAL(real, "write");
    return real(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    if (ShouldFail(KIND_WRITE, fd)) {
        errno = ENOSPC;
        return -1;
    }
    ssize_t (*real)(int, const void*, size_t, off_t);
    LOAD_REAL(real, "pwrite");
    return real(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    if (ShouldFail(KIND_WRITE, fd)) {
        errno = ENOSPC;
        return -1;
    }
    ssize_t (*real)(int, const void*, size_t, off64_t);
    LOAD_REAL(real, "pwrite64");
    return real(fd, data, size, offset);
}

int fsync(int fd) {
    if (ShouldFail(KIND_SYNC, fd)) {
        errno = EIO;
        return -1;
    }
    int (*real)(int);
    LOAD_REAL(real, "fsync");
    return real(fd);
}

int fdatasync(int fd) {
    if (ShouldFail(KIND_SYNC, fd)) {
        errno = EIO;
        return -1;
    }
    int (*real)(int);
    LOAD_REAL(real, "fdatasync");
    return real(fd);
}

int rename(const char* from, const char* to) {
    const int matches = PathMatches(from) || PathMatches(to);
    /* No rename kind of fault: a rename is counted only as a point to kill at. */
    CountAndChoose(KIND_RENAME, matches);
    int (*real)(const char*, const char*);
    LOAD_REAL(real, "rename");
    const int result = real(from, to);
    if (result == 0 && PathMatches(to)) {
        RecordSave(to);
    }
    return result;
}

__attribute__((destructor)) static void ReportCount(void) {
    const char* path = getenv("QELMO_FAULT_COUNT");
    if (path == NULL) {
        return;
    }
    FILE* file = fopen(path, "w");
    if (file != NULL) {
        fprintf(file, "%ld\n", counted);
        fclose(file);
    }
}
