// fuzz_support.h: what the fuzz targets share: a private scratch folder, data
// files written into it, and a console that swallows what the program says.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_reader.h"

namespace tamlo::fuzz {

// A fresh folder below TMPDIR (or /tmp), made once per process and left to
// the system's cleaning: libFuzzer ends a run with _exit, so nothing would
// remove it reliably anyway.
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/tamlo-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return pattern;
    }();
    return folder;
}

// Writes the bytes as the data file and has the reader drop what it read
// before: it answers for a path from memory until told to forget it.
inline std::string WriteDataFile(const std::uint8_t* data, std::size_t size) {
    const std::string path = ScratchFolder() + "/data.ini";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    if (std::fclose(file) != 0) std::abort();
    ForgetProfileFile();
    return path;
}

// Console text of the program goes nowhere; libFuzzer reports on stderr.
inline void SilenceStandardOutput() {
    const int sink = ::open("/dev/null", O_WRONLY);
    if (sink < 0 || ::dup2(sink, STDOUT_FILENO) < 0) std::abort();
    ::close(sink);
}

// Runs the target inside the scratch folder, with PATH pointing there too, so
// the default data-file search and any relative output stay inside it.
inline void EnterScratchFolder() {
    SilenceStandardOutput();
    const std::string& folder = ScratchFolder();
    if (::chdir(folder.c_str()) != 0) std::abort();
    ::setenv("PATH", folder.c_str(), 1);
}

// Cuts the input at NUL bytes: the pieces a target hands out as texts.
inline std::vector<std::string> SplitAtNul(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            pieces.emplace_back();
        else
            pieces.back().push_back(static_cast<char>(data[i]));
    }
    return pieces;
}

// A text in a heap block of exactly capacity bytes, so that AddressSanitizer
// sees the first byte written or read past it.
class ExactBuffer {
public:
    // Filled with a letter, so a missing terminator shows.
    explicit ExactBuffer(std::size_t capacity) : bytes_(capacity, 'Z') {}
    char* data() { return bytes_.data(); }
    std::uint32_t capacity() const { return static_cast<std::uint32_t>(bytes_.size()); }
    // The text must end inside the buffer.
    std::size_t TerminatedLength() const {
        for (std::size_t i = 0; i < bytes_.size(); ++i)
            if (bytes_[i] == '\0') return i;
        std::fprintf(stderr, "text is not terminated inside its %zu bytes\n", bytes_.size());
        std::abort();
    }

private:
    std::vector<char> bytes_;
};

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void Check(bool condition, const char* what) {
    if (!condition) Fail(what);
}

}  // namespace tamlo::fuzz
