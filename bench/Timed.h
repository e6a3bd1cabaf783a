// What the benchmark measures: things run once per case in fresh processes,
// each run giving named values, and the table rows that those values fill.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/Cases.h"
#include "bench/Measure.h"

namespace bench {

// The figures of one run. The benchmark's own measure of the run is "time",
// "cpu" (seconds) and "peak" (kB); a program that reports on itself adds its
// "name value" lines (read_s, peak_kb, ...).
using Values = std::map<std::string, double>;

struct Run {
    bool ok = false;
    std::string failure;  // why not
    Values values;
};

// The two tables of the report.
enum class Table { Native, Wine };

// One row of a table: the values it shows, by name (empty: none).
struct Row {
    std::string name;
    std::string time;
    std::string cpu;
    std::string peak;
    bool perFile = true;  // the time is spent on the case's file (MB/s shown)
};

// Something measured: one run of it on a case, and the rows its runs fill.
struct Timed {
    Table table = Table::Native;
    std::vector<Row> rows;
    long onlyEntities = 0;  // run on this case only; 0: on every case
    // Measured in rounds of its own before everything else: for a while after
    // a run on a large file, programs take longer to start (under Wine up to
    // twice as long), whatever they do.
    bool first = false;
    std::function<Run(const Case&)> once;
};

// What the benchmark itself measured of a run.
Run FromSample(const Sample& smp);

// The "name value" lines a program printed.
Values ParseValues(const std::string& output);

}  // namespace bench
