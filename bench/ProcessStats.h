// The process's own use of the machine so far, as the benchmark's programs
// report it about themselves (ProcessStats_posix.cpp, ProcessStats_win.cpp).
#pragma once

namespace bench {

// User + system time of the whole process since it started.
double ProcessCpuSeconds();

// The peak resident size (Windows: peak working set) of the process, in kB.
long PeakResidentKb();

}  // namespace bench
