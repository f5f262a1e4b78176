// run.h: the whole run, from the command line to the last footer: each
// stage in turn, then the walk of every year.
#pragma once

namespace tamlo {

// The exit status 0..5.
[[nodiscard]] int RunProgram(int argc, char** argv);

}  // namespace tamlo
