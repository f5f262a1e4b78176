// process.h: runs the program as a child process, the way a user would, and
// gives its exit status and what it wrote. The child is the built program, or
// a run function of the test binary itself in a forked copy (for the walk
// modes a test chooses).
#pragma once
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "support/capture.h"

namespace tamlo::testing {

enum class StandardOutput { kFile, kFull, kClosed, kBrokenPipe };

struct ProcessResult {
    int status = -1;  // exit status; -1 when the process did not exit normally
    int signal = 0;   // the signal that ended it, if one did
    bool timedOut = false;
    std::string console;  // standard output, when it went to a file
    std::string errors;   // standard error: the program never writes there, sanitizers do
};

struct ProcessOptions {
    std::string binary = TAMLO_BINARY;  // also argv[0] of a run function
    std::string directory;              // working directory; empty: the test's own
    const char* path = nullptr;         // PATH for the child; nullptr: inherited
    StandardOutput output = StandardOutput::kFile;
    long fileSizeLimit = 0;           // bytes a file may grow to (RLIMIT_FSIZE); 0: no limit
    std::chrono::seconds timeout{0};  // killed when it runs longer; 0: no limit
    // Sent killSignal once standard output (kFile) holds this many bytes; 0: never.
    long signalAtConsoleBytes = 0;
    int killSignal = SIGKILL;
    int (*run)(int argc, char** argv) = nullptr;  // instead of the binary, in a forked child
};

inline ProcessResult RunProgramProcess(const std::vector<std::string>& arguments,
                                       const ProcessOptions& options = {}) {
    TempFolder scratch;
    const std::string consoleFile = scratch.File("stdout.txt");
    const std::string errorFile = scratch.File("stderr.txt");
    int pipeEnds[2] = {-1, -1};
    if (options.output == StandardOutput::kBrokenPipe) {
        if (::pipe(pipeEnds) != 0) return {};
        // The reading end goes before the child exists, so no copy of it can
        // be open when the program writes: every write meets a broken pipe.
        ::close(pipeEnds[0]);
    }
    std::vector<std::string> all = {options.binary};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        if (!options.directory.empty() && ::chdir(options.directory.c_str()) != 0) ::_exit(126);
        const int errors = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (errors < 0 || ::dup2(errors, STDERR_FILENO) < 0) ::_exit(126);
        int out = -1;
        switch (options.output) {
            case StandardOutput::kFile:
                out = ::open(consoleFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                break;
            case StandardOutput::kFull:
                out = ::open("/dev/full", O_WRONLY);
                break;
            case StandardOutput::kClosed:
                break;
            case StandardOutput::kBrokenPipe:
                out = pipeEnds[1];
                break;
        }
        if (options.output == StandardOutput::kClosed) {
            ::close(STDOUT_FILENO);
        } else if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0) {
            ::_exit(126);
        }
        ::signal(SIGPIPE, SIG_DFL);  // as a shell leaves it
        if (options.path != nullptr) ::setenv("PATH", options.path, 1);
        if (options.fileSizeLimit > 0) {
            // Writes beyond the limit then fail instead of ending the process.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                               static_cast<rlim_t>(options.fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
        }
        if (options.run != nullptr) ::_exit(options.run(static_cast<int>(all.size()), argv.data()));
        ::execv(options.binary.c_str(), argv.data());
        ::_exit(127);
    }
    if (options.output == StandardOutput::kBrokenPipe) ::close(pipeEnds[1]);

    ProcessResult result;
    int raw = 0;
    if (options.timeout.count() == 0 && options.signalAtConsoleBytes == 0) {
        ::waitpid(child, &raw, 0);
    } else {
        const auto deadline = std::chrono::steady_clock::now() + options.timeout;
        while (::waitpid(child, &raw, WNOHANG) == 0) {
            struct stat console {};
            if (options.signalAtConsoleBytes > 0 && ::stat(consoleFile.c_str(), &console) == 0 &&
                console.st_size >= options.signalAtConsoleBytes) {
                ::kill(child, options.killSignal);
                ::waitpid(child, &raw, 0);
                break;
            }
            if (options.timeout.count() != 0 && std::chrono::steady_clock::now() > deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &raw, 0);
                result.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(
                std::chrono::microseconds(options.signalAtConsoleBytes > 0 ? 200 : 5000));
        }
    }
    if (WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) result.signal = WTERMSIG(raw);
    if (options.output == StandardOutput::kFile) result.console = ReadBytes(consoleFile);
    result.errors = ReadBytes(errorFile);
    return result;
}

}  // namespace tamlo::testing
