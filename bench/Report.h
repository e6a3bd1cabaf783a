// The benchmark's report: a Markdown table of every stage and size, the
// goals as PASS/FAIL lines, and the check of the tool's output against the
// yardstick's.
#pragma once

#include <string>
#include <vector>

#include "bench/Cases.h"
#include "bench/Stages.h"

namespace bench {

// The programs measured next to our code.
inline constexpr const char* kWcStage = "wc -l";
inline constexpr const char* kYardstickStage = "yardstick (C, -O2)";

// One stage measured on one case.
struct Result {
    std::string stage;
    const Case* c = nullptr;
    bool ran = false;
    std::string note;  // why it did not run
    double median = 0;  // seconds
    double cpuMedian = 0;
    double fastest = 0;
    long peakKb = 0;    // the largest of the runs
    long long check = 0;
    int reps = 0;
};

// Prints the report and returns it.
std::string WriteReport(const Settings& s, const std::vector<Result>& results,
                        const std::vector<Stage>& stages, const std::string& loadBefore);

// The 1-minute load average: other work on the machine makes times noisy.
std::string LoadAverage();

}  // namespace bench
