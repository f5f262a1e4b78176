// report_file_posix.cpp: the output files on POSIX. A regular file (or a name
// not yet taken) is replaced whole or not at all: the new text goes into a
// file of its own beside it, which CloseHandle puts in its place by a rename
// once every byte is written, and AbandonFile drops. On Linux that file has
// no name until then (O_TMPFILE), so nothing is left of it whatever ends the
// process; elsewhere it is a hidden file ".<name>.tamlo-XXXXXX" in the same
// folder. Anything else (a device, a FIFO) is written in place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/buffered_output.h"
#include "platform/platform.h"
#include "platform/report_file.h"

namespace tamlo::platform {
namespace {

constexpr std::size_t kNameCapacity = NAME_MAX + 1;
// What the hidden name adds to the report's: "." before, ".tamlo-XXXXXX" after.
constexpr std::size_t kHiddenExtra = 1 + 13;

enum class Kind : unsigned char { kUnnamed, kNamed };

// A replacement being written, and the disk space reserved ahead of its
// writes: writing into space already allocated costs the file system far less
// than allocating it page by page. The space beyond the written end goes back
// before the file takes its place; a file system that cannot do it just writes.
struct Replacement {
    int fd;      // -1: free
    int folder;  // the folder of the report, held open so the file lands there
    Kind kind;
    bool growing;  // false once the file system refused a step
    off_t written;
    off_t reserved;
    char name[kNameCapacity];    // the report's name in the folder
    char hidden[kNameCapacity];  // the hidden file's name (kNamed, or kUnnamed once linked)
};

std::array<Replacement, 4> replacements = [] {
    std::array<Replacement, 4> all{};
    for (Replacement& replacement : all) replacement.fd = replacement.folder = -1;
    return all;
}();

bool unnamedFilesAllowed = true;  // tests turn them off to try the hidden files

Replacement* FindReplacement(int fd) {
    if (fd < 0) return nullptr;
    for (Replacement& replacement : replacements)
        if (replacement.fd == fd) return &replacement;
    return nullptr;
}

Replacement* FreeReplacement() {
    for (Replacement& replacement : replacements)
        if (replacement.fd == -1 && replacement.folder < 0) return &replacement;
    return nullptr;
}

void ReserveAhead(Replacement* file, std::size_t count) {
#if defined(__linux__)
    constexpr off_t kFirstStep = off_t{1} << 20;
    constexpr off_t kLargestStep = off_t{16} << 20;
    const off_t end = file->written + static_cast<off_t>(count);
    if (!file->growing || end <= file->reserved) return;
    off_t step = file->reserved < kFirstStep ? kFirstStep : file->reserved;
    if (step > kLargestStep) step = kLargestStep;
    if (end - file->reserved > step) step = end - file->reserved;
    if (::fallocate(file->fd, FALLOC_FL_KEEP_SIZE, file->reserved, step) != 0) {
        file->growing = false;  // plain writes from now on
        return;
    }
    file->reserved += step;
#else
    (void)file;
    (void)count;
#endif
}

// Hidden names made so far in this process: two in one clock tick still differ.
unsigned long hiddenNameCounter = 0;

// A name for the hidden file: the report's own (cut so the whole fits into a
// file name), a dot before it, and six letters that differ from run to run.
void MakeHiddenName(const char* name, char* hidden) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^
                        (static_cast<unsigned long>(::getpid()) << 20) ^
                        (++hiddenNameCounter * 2654435761u);
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    char letters[7];
    for (char& letter : letters) {
        letter = kLetters[mix % 62];
        mix = mix / 62 + static_cast<unsigned long>(now.tv_sec) * 31u;
    }
    letters[6] = '\0';
    const int kept = static_cast<int>(kNameCapacity - 1 - kHiddenExtra);
    std::snprintf(hidden, kNameCapacity, ".%.*s.tamlo-%s", kept, name, letters);
}

// Follows symbolic links from path to the file they end at (which may not
// exist yet) into target. False when a link cannot be read or the chain is
// too long, as opening the path would fail. A path through /proc (as
// /dev/stdout and /dev/fd/1 lead there) names an open file, not a place in a
// folder: *opened tells so.
bool ResolveLinks(const char* path, char* target, std::size_t capacity, struct stat* info,
                  bool* exists, bool* opened) {
    if (std::snprintf(target, capacity, "%s", path) >= static_cast<int>(capacity)) return false;
    for (int hop = 0; hop < 40; ++hop) {
        *opened = *opened || std::strncmp(target, "/proc/", 6) == 0;
        if (::lstat(target, info) != 0) {
            *exists = false;
            return errno == ENOENT;
        }
        if (!S_ISLNK(info->st_mode)) {
            *exists = true;
            return true;
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlink(target, link, sizeof link - 1);
        if (length <= 0) return false;
        link[length] = '\0';
        if (link[0] == '/') {
            if (std::snprintf(target, capacity, "%s", link) >= static_cast<int>(capacity))
                return false;
            continue;
        }
        // A relative link counts from the folder that holds it.
        char* slash = std::strrchr(target, '/');
        const std::size_t folder =
            slash == nullptr ? 0 : static_cast<std::size_t>(slash - target) + 1;
        if (folder + static_cast<std::size_t>(length) >= capacity) return false;
        std::memcpy(target + folder, link, static_cast<std::size_t>(length) + 1);
    }
    return false;
}

// The new file's owner, group and permission bits those of the report it
// replaces, where the process may set them.
void TakeOverAttributes(int fd, const struct stat* old) {
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) return;
    // Another owner needs privilege; the group only membership of it.
    if ((mine.st_uid != old->st_uid || mine.st_gid != old->st_gid) &&
        ::fchown(fd, old->st_uid, old->st_gid) != 0 && mine.st_gid != old->st_gid) {
        [[maybe_unused]] const int groupRefused = ::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    }
    // After the owner: a change of owner clears the set-user-ID bits.
    [[maybe_unused]] const int modeRefused = ::fchmod(fd, old->st_mode & 07777);
}

// A signal that ends the process by default takes the hidden files along:
// each is removed, then the signal ends the process as it would have.
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGTERM, SIGPIPE, SIGXFSZ};

extern "C" void RemoveHiddenFilesAndEnd(int signal) {
    for (const Replacement& file : replacements)
        if (file.fd >= 0 && file.kind == Kind::kNamed)
            (void)::unlinkat(file.folder, file.hidden, 0);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// The handlers go in once, at the first hidden file.
bool signalHandlersInstalled = false;

void RemoveHiddenFilesOnSignals() {
    if (signalHandlersInstalled) return;
    signalHandlersInstalled = true;
    for (const int signal : kEndingSignals) {
        struct sigaction current {};
        // An ignored signal stays ignored (the tests ignore SIGXFSZ, a shell SIGPIPE).
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
        struct sigaction cleanup {};
        cleanup.sa_handler = RemoveHiddenFilesAndEnd;
        sigemptyset(&cleanup.sa_mask);
        (void)::sigaction(signal, &cleanup, nullptr);
    }
}

// The new file beside the report: unnamed where the system allows it.
int OpenBeside(Replacement* file) {
#if defined(O_TMPFILE)
    // Linked in at the end through /proc/self/fd: without /proc no name could be given.
    if (unnamedFilesAllowed && ::access("/proc/self/fd", X_OK) == 0) {
        const int fd = ::openat(file->folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0) {
            file->kind = Kind::kUnnamed;
            file->hidden[0] = '\0';
            return fd;
        }
        // A refusal that a named file would meet as well.
        if (errno == EACCES || errno == EROFS || errno == ENOSPC || errno == EDQUOT) return -1;
    }
#endif
    file->kind = Kind::kNamed;
    RemoveHiddenFilesOnSignals();
    for (int attempt = 0; attempt < 100; ++attempt) {
        MakeHiddenName(file->name, file->hidden);
        const int fd =
            ::openat(file->folder, file->hidden, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Gives the unnamed file a hidden name in the folder, so a rename can put it in place.
bool LinkUnnamed(Replacement* file) {
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", file->fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        MakeHiddenName(file->name, file->hidden);
        if (::linkat(AT_FDCWD, self, file->folder, file->hidden, AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno == EEXIST) continue;
#if defined(AT_EMPTY_PATH)
        if (::linkat(file->fd, "", file->folder, file->hidden, AT_EMPTY_PATH) == 0) return true;
#endif
        break;
    }
    file->hidden[0] = '\0';
    return false;
}

void Free(Replacement* file) {
    ::close(file->folder);
    file->fd = -1;
    file->folder = -1;
}

// Opens a replacement for the regular file (or free name) at target.
OutputHandle OpenReplacement(const char* target, bool exists, const struct stat* old) {
    const char* slash = std::strrchr(target, '/');
    const char* name = slash == nullptr ? target : slash + 1;
    // No name (a path ending in "/") names a folder; a name too long could never be created.
    if (name[0] == '\0' || std::strlen(name) >= kNameCapacity) return kInvalidHandle;
    // A report that may not be written is refused, as opening it for writing would be.
    if (exists && ::faccessat(AT_FDCWD, target, W_OK, AT_EACCESS) != 0) return kInvalidHandle;
    Replacement* file = FreeReplacement();
    if (file == nullptr) return kInvalidHandle;
    char folder[PATH_MAX];
    if (slash == nullptr)
        std::snprintf(folder, sizeof folder, ".");
    else
        std::snprintf(folder, sizeof folder, "%.*s", static_cast<int>(slash - target + 1), target);
#if defined(O_PATH)
    file->folder = ::open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
#else
    file->folder = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
    if (file->folder < 0) return kInvalidHandle;
    // In a sticky folder (/tmp) only the owner may rename over another's
    // report: a replacement that could never be put in place is refused now.
    struct stat folderInfo {};
    const uid_t user = ::geteuid();
    if (exists && user != 0 && ::fstat(file->folder, &folderInfo) == 0 &&
        (folderInfo.st_mode & S_ISVTX) != 0 && old->st_uid != user && folderInfo.st_uid != user) {
        ::close(file->folder);
        file->folder = -1;
        return kInvalidHandle;
    }
    std::snprintf(file->name, sizeof file->name, "%s", name);
    const int fd = OpenBeside(file);
    if (fd < 0) {
        ::close(file->folder);
        file->folder = -1;
        return kInvalidHandle;
    }
    file->fd = fd;
    file->growing = true;
    file->written = 0;
    file->reserved = 0;
    if (exists) TakeOverAttributes(fd, old);
    if (!TakeOutputBuffer(fd)) {
        (void)AbandonFile(fd);
        return kInvalidHandle;
    }
    return fd;
}

}  // namespace

void AllowUnnamedFiles(bool allowed) {
    unnamedFilesAllowed = allowed;
}

OutputHandle CreateFileA(const char* path) {
    if (path == nullptr || path[0] == '\0') return kInvalidHandle;
    char target[PATH_MAX];
    struct stat info {};
    bool exists = false;
    bool opened = false;
    struct stat reached {};
    // What the path reaches decides first: a pipe behind /dev/stdout is no file to replace.
    const bool special = ::stat(path, &reached) == 0 && !S_ISREG(reached.st_mode);
    if (special && S_ISDIR(reached.st_mode)) return kInvalidHandle;
    if (!special) {
        if (!ResolveLinks(path, target, sizeof target, &info, &exists, &opened))
            return kInvalidHandle;
        if (exists && S_ISDIR(info.st_mode)) return kInvalidHandle;
        if (!opened && (!exists || S_ISREG(info.st_mode)))
            return OpenReplacement(target, exists, &info);
    }
    // A device, a FIFO, an open file named through /proc: written in place,
    // as today; there is no old content of its own to keep.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return kInvalidHandle;
    if (!TakeOutputBuffer(fd)) {
        ::close(fd);
        return kInvalidHandle;
    }
    return fd;
}

bool WriteAllToSystem(OutputHandle handle, const char* bytes, std::uint32_t count) {
    if (handle < 0) return false;
    Replacement* file = FindReplacement(static_cast<int>(handle));
    if (file != nullptr) ReserveAhead(file, count);
    std::size_t rest = count;
    while (rest > 0) {
        const ssize_t written = ::write(static_cast<int>(handle), bytes, rest);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        rest -= static_cast<std::size_t>(written);
        if (file != nullptr) file->written += written;
    }
    return true;
}

bool CloseHandle(OutputHandle handle) {
    if (handle == kInvalidHandle || handle < 0) return false;
    const int fd = static_cast<int>(handle);
    bool ok = ReleaseOutputBuffer(handle);
    Replacement* file = FindReplacement(fd);
    if (file == nullptr) return ::close(fd) == 0 && ok;
    // The space beyond the written end goes back; a refusal would leave it
    // behind the end of the report, so it counts as a failure.
    if (file->reserved > file->written && ::ftruncate(fd, file->written) != 0) ok = false;
    if (ok && file->kind == Kind::kUnnamed) ok = LinkUnnamed(file);
    ok = ::close(fd) == 0 && ok;
    // The one step that changes what the report's name shows, and it shows
    // either the old report or the new one whole.
    if (ok) ok = ::renameat(file->folder, file->hidden, file->folder, file->name) == 0;
    if (!ok && file->hidden[0] != '\0') (void)::unlinkat(file->folder, file->hidden, 0);
    Free(file);
    return ok;
}

bool AbandonFile(OutputHandle handle) {
    if (handle == kInvalidHandle || handle < 0) return false;
    const int fd = static_cast<int>(handle);
    Replacement* file = FindReplacement(fd);
    if (file == nullptr) return CloseHandle(handle);
    // Its text goes nowhere: the unnamed file vanishes with its descriptor,
    // the hidden one is removed, and the reserved space goes with either.
    DropOutputBuffer(handle);
    ::close(fd);
    if (file->kind == Kind::kNamed) (void)::unlinkat(file->folder, file->hidden, 0);
    Free(file);
    return true;
}

}  // namespace tamlo::platform
