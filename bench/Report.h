// The benchmark's report: a Markdown table of every stage and size natively
// and one of the Windows build under Wine, the goals as PASS/FAIL lines, the
// ratios between sizes, and the checks of the tool's output against the
// yardstick's and of the Windows build's against the native one's.
#pragma once

#include <string>
#include <vector>

#include "bench/Cases.h"
#include "bench/Timed.h"

namespace bench {

// The programs measured next to our code.
inline constexpr const char* kWcStage = "wc -l";
inline constexpr const char* kYardstickStage = "yardstick (C, -O2)";

// One row measured on one case.
struct Result {
    Table table = Table::Native;
    std::string stage;
    const Case* c = nullptr;
    bool perFile = true;
    bool ran = false;
    std::string note;  // why it did not run
    double median = 0;  // seconds
    double cpuMedian = -1;  // -1: not measured
    double fastest = 0;
    long peakKb = -1;    // the largest of the runs; -1: not measured
    int reps = 0;
};

// Prints the report and returns it.
std::string WriteReport(const Settings& s, const std::vector<Result>& results,
                        const std::string& loadBefore);

// The 1-minute load average: other work on the machine makes times noisy.
std::string LoadAverage();

}  // namespace bench
