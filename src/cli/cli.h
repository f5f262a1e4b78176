// cli.h: the command line, the run settings, the program's identity texts and
// the help text.
#pragma once
#include <cstdint>

#include "records/context.h"

namespace tamlo {

// Fills the run settings and opens the output. False after a reported
// failure or after the help text; the run then ends with exit status 1.
// Values of /c, /s, /e, /n and /t are trimmed in place in argv. /n takes the
// place of a year range and so stands with none of /s, /e and /c; /t sets
// the date that counts as today, for /n and "%dn%" alone.
[[nodiscard]] bool ParseCommandLine(std::int32_t argc, char** argv, RunContext* run);
// The seven verbose lines of the settings, and three more with /n.
void TraceSettings(const RunContext* run);

// The program name from the executable's path and the four texts of its
// version information, with their defaults where something is missing.
void LoadProgramIdentity(RunContext* run);
// Takes the product line, company, copyright and comments from a block of
// version information, with "<no product name>" and "<no version>" where the
// product name or the file version is absent.
void ApplyVersionInformation(RunContext* run, const void* block);
// The base name of path without its last extension.
void ExtractProgramName(const char* path, char* destination, std::uint32_t capacity);
// The text count times, cut at 259 characters, in one buffer that each call
// overwrites; nullptr for a null text.
[[nodiscard]] const char* RepeatText(const char* text, std::int32_t count);
void PrintHelp(const RunContext* run);

}  // namespace tamlo
