// run_testing.h: the door through which the tests and the benchmark choose
// the walk of a whole run. The program itself always takes the planned one.
#pragma once

namespace tamlo {

enum class WalkMode {
    kPlanned,  // what RunProgram does
    kLiteral,  // every year through WalkYear and every header through WriteTemplateLine
};
// RunProgram with the walk chosen.
[[nodiscard]] int RunProgramWith(int argc, char** argv, WalkMode mode);

}  // namespace tamlo
