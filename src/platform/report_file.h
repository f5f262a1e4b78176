// report_file.h: what the tests may change in how output files are written
// (report_file_posix.cpp).
#pragma once

namespace tamlo::platform {

// False: a replacement is always a hidden file in the report's folder, as on
// systems without unnamed files (O_TMPFILE). True, the default: unnamed where
// the system allows it.
void AllowUnnamedFiles(bool allowed);

}  // namespace tamlo::platform
