// diagnostics_posix.cpp: standard error and the probe of a file on POSIX.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/buffered_output.h"
#include "platform/diagnostics.h"

namespace tamlo::platform {
namespace {

constexpr std::uint32_t kHeadSize = 4096;  // the first line of any data file worth a hint

void SetReason(FileProbe* probe, int error) {
    FormatText(probe->reason, sizeof probe->reason, "%s", std::strerror(error));
}

}  // namespace

OutputHandle GetStdErrorHandle() {
    return ::fcntl(STDERR_FILENO, F_GETFD) == -1 ? kInvalidHandle : STDERR_FILENO;
}

void WriteErrorText(OutputHandle handle, const char* bytes, std::uint32_t count) {
    if (handle == kInvalidHandle || bytes == nullptr) return;
    (void)WriteAllToSystem(handle, bytes, count);
}

void ProbeFile(const char* path, FileProbe* probe) {
    if (probe == nullptr) return;
    *probe = FileProbe{};
    if (path == nullptr) return;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetReason(probe, errno);
        return;
    }
    struct stat status {};
    char head[kHeadSize];
    ssize_t count = -1;
    // A folder opens for reading here; reading it is what fails.
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode))
        errno = EISDIR;
    else
        count = ::read(fd, head, sizeof head);
    const int error = errno;
    ::close(fd);
    if (count < 0) {
        SetReason(probe, error);
        return;
    }
    probe->readable = true;
    probe->looksUtf16 = LooksLikeUtf16(head, static_cast<std::uint32_t>(count));
}

}  // namespace tamlo::platform
