// run_fuzz.cpp: a whole run over any data file, for one or two years of a
// range picked by the input, with and without verbose traces and an output
// file. Every run must end with one of the six exit statuses, and a run into
// a file gives the same status and report through the planned walk and the
// literal one.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "run/run.h"
#include "run/walk.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tamlo::fuzz::EnterScratchFolder();
    return 0;
}

// Input: two bytes of start year, a byte of year count, a byte of flags, then
// the data file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return -1;
    const int year = 1583 + (data[0] << 8 | data[1]) % 63953;
    const int count = 1 + data[2] % 2;
    const std::uint8_t flags = data[3];
    const std::string path = tamlo::fuzz::WriteDataFile(data + 4, size - 4);
    const std::string report = tamlo::fuzz::ScratchFolder() + "/report.txt";

    std::vector<std::string> arguments = {"tamlo", "/f" + path, "/s" + std::to_string(year)};
    // /e before the start year gives a run of no years at all.
    if ((flags & 4) != 0)
        arguments.push_back("/e" + std::to_string(year + count - 2 < 1583 ? 1583 : year + count - 2));
    else
        arguments.push_back("/c" + std::to_string(count));
    if ((flags & 1) != 0) arguments.push_back("/v");
    if ((flags & 2) != 0) arguments.push_back("/o" + report);

    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int status = tamlo::RunProgram(static_cast<int>(argv.size() - 1), argv.data());
    tamlo::fuzz::Check(status >= 0 && status <= 5, "the exit status is 0..5");
    if ((flags & 2) == 0 || status == 1) return 0;
    tamlo::fuzz::Check(::access(report.c_str(), F_OK) == 0, "the output file was created");
    const auto read = [&report] {
        std::ifstream file(report, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };
    const std::string planned = read();
    const int literalStatus = tamlo::RunProgramWith(static_cast<int>(argv.size() - 1), argv.data(),
                                                    tamlo::WalkMode::kLiteral);
    tamlo::fuzz::Check(literalStatus == status, "the literal walk ends with the same status");
    tamlo::fuzz::Check(read() == planned, "the literal walk writes the same report");
    return 0;
}
