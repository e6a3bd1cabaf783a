// The programs that the benchmark times as a whole, each run in a fresh
// process: the whole-run program natively and, as the Windows build,
// under Wine; and the time a window program takes from its start to its
// window, under Wine: the smallest window program and CenterLine.exe.
#pragma once

#include <vector>

#include "bench/Cases.h"
#include "bench/Timed.h"

namespace bench {

// The native whole run in a fresh process: the goals' whole run.
inline constexpr const char* kWholeRunRow =
    "whole run, a fresh process (wholerun: OpenTempFile, GenerateCentreLines, SaveTempFile)";
// The whole run as the program itself times it, in either table.
inline constexpr const char* kInsideRow = "· whole run inside the process (to the store freed)";
inline constexpr const char* kEmptyWindowRow = "window shown: the smallest Win32 window program (no file)";
inline constexpr const char* kToolWindowRow = "window shown: CenterLine.exe with JWC_TEMP.TXT, then Escape";
inline constexpr const char* kWindowDifferenceRow = "· CenterLine.exe's time less the smallest program's, run by run";

// Prepares the folders that the window programs start in and returns what
// to measure.
std::vector<Timed> ProgramRuns(const Settings& s);

}  // namespace bench
