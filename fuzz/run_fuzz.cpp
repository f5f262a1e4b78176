// run_fuzz.cpp: a whole run over any data file, for one or two years of a
// range picked by the input, with and without verbose traces and an output
// file. Every run must end with one of the six exit statuses, and the fast
// walk with its prepared templates must give what the literal reference
// gives: the same status, console and report, byte for byte.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "run/run_testing.h"

namespace {

struct Outcome {
    int status;
    std::string console;
    std::string report;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One run with its console in a file of its own; both runs use the same
// paths, since the verbose trace shows the output file's.
Outcome RunOnce(std::vector<std::string> arguments, bool literal, bool toFile,
                const std::string& report) {
    const std::string console = tamlo::fuzz::ScratchFolder() + "/console.txt";
    const int fd = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) std::abort();
    ::close(fd);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int status =
        tamlo::RunProgramWith(static_cast<int>(argv.size() - 1), argv.data(),
                              literal ? tamlo::WalkMode::kLiteral : tamlo::WalkMode::kPlanned);
    return Outcome{status, ReadAll(console), toFile ? ReadAll(report) : std::string()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tamlo::fuzz::EnterScratchFolder();
    return 0;
}

// Input: two bytes of start year, a byte of year count, a byte of flags, then
// the data file. Flag 8 asks for the coming days from a day of that year
// instead of a range (/t and /n), flag 16 for that day as today beside the
// range, flag 32 for the input's second half in a file the first includes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return -1;
    const int year = 1583 + (data[0] << 8 | data[1]) % 63953;
    const int count = 1 + data[2] % 2;
    const std::uint8_t flags = data[3];
    std::string path;
    if ((flags & 32) != 0) {
        // Two files: the second half of the input in one that the first includes.
        const std::size_t half = (size - 4) / 2;
        std::string first(reinterpret_cast<const char*>(data + 4), half);
        const std::string second(reinterpret_cast<const char*>(data + 4 + half), size - 4 - half);
        std::ofstream(tamlo::fuzz::ScratchFolder() + "/part.ini", std::ios::binary) << second;
        first += "\n[Include]\npart=part.ini\n";
        path = tamlo::fuzz::WriteDataFile(reinterpret_cast<const std::uint8_t*>(first.data()),
                                          first.size());
    } else {
        path = tamlo::fuzz::WriteDataFile(data + 4, size - 4);
    }
    const std::string report = tamlo::fuzz::ScratchFolder() + "/report.txt";

    // A day of the start year as today, for "%dn%" and the coming days.
    char today[32];
    std::snprintf(today, sizeof today, "/t%d-%02d-%02d", year, 1 + data[2] % 12, 1 + data[1] % 28);
    std::vector<std::string> arguments = {"tamlo", "/f" + path};
    if ((flags & 8) != 0) {
        // The coming days from that day, in place of a range.
        arguments.push_back(today);
        arguments.push_back("/n" + std::to_string(1 + data[0] % 366));
    } else {
        arguments.push_back("/s" + std::to_string(year));
        // /e before the start year gives a run of no years at all.
        if ((flags & 4) != 0)
            arguments.push_back("/e" +
                                std::to_string(year + count - 2 < 1583 ? 1583 : year + count - 2));
        else
            arguments.push_back("/c" + std::to_string(count));
        if ((flags & 16) != 0) arguments.push_back(today);
    }
    if ((flags & 1) != 0) arguments.push_back("/v");
    const bool toFile = (flags & 2) != 0;
    if (toFile) arguments.push_back("/o" + report);

    // The report of the input before, which only a run that succeeds replaces.
    const std::string before = toFile ? ReadAll(report) : std::string();
    const Outcome fast = RunOnce(arguments, false, toFile, report);
    tamlo::fuzz::Check(fast.status >= 0 && fast.status <= 5, "the exit status is 0..5");
    if (toFile && fast.status == 0)
        tamlo::fuzz::Check(::access(report.c_str(), F_OK) == 0, "the report was put in place");
    if (toFile && fast.status != 0)
        tamlo::fuzz::Check(fast.report == before, "a failed run leaves the old report");
    const Outcome literal = RunOnce(arguments, true, toFile, report);
    if (fast.status != literal.status || fast.console != literal.console ||
        fast.report != literal.report) {
        std::fprintf(stderr,
                     "status %d, literal %d\n--- console\n%s\n--- literal console\n%s\n"
                     "--- report\n%s\n--- literal report\n%s\n",
                     fast.status, literal.status, fast.console.c_str(), literal.console.c_str(),
                     fast.report.c_str(), literal.report.c_str());
        tamlo::fuzz::Fail("the fast run differs from the literal one");
    }
    return 0;
}
