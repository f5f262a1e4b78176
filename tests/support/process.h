// process.h: runs the built program as a child process, the way a user would,
// and gives its exit status and standard output.
#pragma once
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/capture.h"

namespace tamlo::testing {

struct ProcessResult {
    int status;  // exit status; -1 when the process did not exit normally
    std::string console;
};

struct ProcessOptions {
    std::string binary = TAMLO_BINARY;
    std::string directory;         // working directory; empty: the test's own
    const char* path = nullptr;    // PATH for the child; nullptr: inherited
    bool closeStandardOutput = false;
    long fileSizeLimit = 0;  // bytes a file may grow to (RLIMIT_FSIZE); 0: no limit
};

inline ProcessResult RunProgramProcess(const std::vector<std::string>& arguments,
                                       const ProcessOptions& options = {}) {
    TempFolder scratch;
    const std::string outputFile = scratch.File("stdout.txt");
    const pid_t child = ::fork();
    if (child == 0) {
        if (!options.directory.empty() && ::chdir(options.directory.c_str()) != 0) ::_exit(126);
        if (options.closeStandardOutput) {
            ::close(STDOUT_FILENO);
        } else {
            const int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) ::_exit(126);
            ::close(fd);
        }
        if (options.path != nullptr) ::setenv("PATH", options.path, 1);
        if (options.fileSizeLimit > 0) {
            // Writes beyond the limit then fail instead of ending the process.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                               static_cast<rlim_t>(options.fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(options.binary.c_str()));
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(options.binary.c_str(), argv.data());
        ::_exit(127);
    }
    int raw = 0;
    ::waitpid(child, &raw, 0);
    ProcessResult result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ""};
    if (!options.closeStandardOutput) result.console = ReadBytes(outputFile);
    return result;
}

}  // namespace tamlo::testing
