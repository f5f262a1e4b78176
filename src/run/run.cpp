// run.cpp: the run sequence and the year walk.
#include "run/run.h"

namespace tamlo {

int RunProgram(int, char**) { return 0; }

}  // namespace tamlo
