// The benchmark's report.
#include "bench/Report.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bench {

namespace {

std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// A goal's number as written by hand: 0.5, 25.
std::string Plain(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Three significant figures, enough for timings.
std::string Sig3(double v) {
    if (v >= 100) return Fixed(v, 0);
    if (v >= 10) return Fixed(v, 1);
    if (v >= 1) return Fixed(v, 2);
    return Fixed(v, 3);
}

std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("model name", 0) == 0) {
            const std::size_t colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    return "unknown CPU";
}

const Result* Find(const std::vector<Result>& rs, const std::string& stage, const Case* c) {
    for (const Result& r : rs)
        if (r.stage == stage && r.c == c && r.ran) return &r;
    return nullptr;
}

class Report {
public:
    void Line(const std::string& s) {
        text_ += s;
        text_ += '\n';
        std::printf("%s\n", s.c_str());
        std::fflush(stdout);
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

void Goal(Report& out, bool pass, const std::string& what) {
    out.Line(std::string("- **") + (pass ? "PASS" : "FAIL") + "** " + what);
}

// A goal on the ratio of two stages' median times on one case.
void RatioGoal(Report& out, const std::vector<Result>& rs, const Case* c, const std::string& what,
               const std::string& stage, const std::string& base, const std::string& baseText,
               double most, int decimals) {
    const Result* a = Find(rs, stage, c);
    const Result* b = Find(rs, base, c);
    if (!a || !b) {
        out.Line("- **FAIL** " + what + ": not measured");
        return;
    }
    const double q = a->median / b->median;
    Goal(out, q <= most, what + ": " + Fixed(q, decimals) + "x " + baseText + " (goal at most " +
                             Plain(most) + "x)");
}

// The largest peak of our stages on one case, against the file size.
void PeakGoal(Report& out, const std::vector<Result>& rs, const Case* c, double most) {
    const Result* top = nullptr;
    for (const Result& r : rs)
        if (r.c == c && r.ran && r.stage != kWcStage && r.stage != kYardstickStage &&
            (!top || r.peakKb > top->peakKb))
            top = &r;
    if (!top) return;
    const double q = top->peakKb * 1024.0 / static_cast<double>(c->bytes);
    Goal(out, q <= most, "peak memory: " + Fixed(q, 2) + "x the file size, in " + top->stage +
                             " (goal at most " + Plain(most) + "x)");
}

// Each stage's time grows with the drawing: ten times the entities take
// 8 to 12 times as long.
void LinearGoals(Report& out, const Settings& s, const std::vector<Result>& rs,
                 const std::vector<Stage>& stages, const Case* big, const Case* mid) {
    for (const Stage& st : stages) {
        const Result* a = Find(rs, st.name, big);
        const Result* b = Find(rs, st.name, mid);
        if (!a || !b) {
            const bool skipped = st.name.find(s.only) == std::string::npos;
            out.Line("- **FAIL** " + st.name + ": linearity not measured (" +
                     (!st.missing.empty() ? st.missing : skipped ? "not chosen by --only" : "failed") +
                     ")");
            continue;
        }
        const double q = a->median / b->median;
        Goal(out, q >= 8 && q <= 12, st.name + " is linear: " + big->label + "/" + mid->label +
                                         " = " + Fixed(q, 1) + " (goal 8 to 12)");
    }
}

void Goals(Report& out, const Settings& s, const std::vector<Result>& rs,
           const std::vector<Stage>& stages) {
    const Case* big = &s.cases.back();
    out.Line("");
    out.Line("Goals (on the " + big->label + " file):");
    out.Line("");
    RatioGoal(out, rs, big, "whole run", WholeRunStage(), kYardstickStage, "the yardstick", 0.5, 2);
    RatioGoal(out, rs, big, "reading the file into the store", kReadStage, kWcStage, "`wc -l`", 25,
              1);
    PeakGoal(out, rs, big, 6);
    for (const Case& c : s.cases)
        if (c.entities * 10 == big->entities) LinearGoals(out, s, rs, stages, big, &c);
}

void Table(Report& out, const std::vector<Result>& rs) {
    out.Line("| stage | entities | file MB | median ms | fastest ms | CPU ms | MB/s | peak MB | peak / file | runs |");
    out.Line("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|");
    for (const Result& r : rs) {
        const double mb = static_cast<double>(r.c->bytes) / 1e6;
        std::string row = "| " + r.stage + " | " + r.c->label + " | " + Fixed(mb, 1) + " | ";
        if (!r.ran) {
            row += r.note + " | | | | | | |";
        } else {
            const double peakBytes = r.peakKb * 1024.0;
            row += Sig3(r.median * 1e3) + " | " + Sig3(r.fastest * 1e3) + " | " +
                   Sig3(r.cpuMedian * 1e3) + " | " +
                   Fixed(mb / r.median, 0) + " | " +
                   Fixed(peakBytes / 1e6, 1) + " | " +
                   Fixed(peakBytes / static_cast<double>(r.c->bytes), 2) + " | " +
                   std::to_string(r.reps) + " |";
        }
        out.Line(row);
    }
}

// The lines of a text file, without their line ends.
std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadBytes(path));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Two output lines agree when they are equal or hold the same numbers to
// rounding (the tool works in long double, the yardstick in double).
bool SameLine(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const char* p = a.c_str();
    const char* q = b.c_str();
    for (int k = 0; k < 4; ++k) {
        char* pe;
        char* qe;
        const double x = std::strtod(p, &pe), y = std::strtod(q, &qe);
        if (pe == p || qe == q) return false;
        if (std::fabs(x - y) > 1e-9 * std::max(1.0, std::fabs(x))) return false;
        p = pe;
        q = qe;
    }
    return *p == '\0' && *q == '\0';
}

// The tool's output against the yardstick's, line by line.
void Crosscheck(Report& out, const Settings& s) {
    out.Line("");
    out.Line("Output check (the tool's whole run against the yardstick, line by line):");
    out.Line("");
    for (const Case& c : s.cases) {
        const std::string tool = s.work + "/tool-" + c.label + ".txt";
        const std::string ys = s.work + "/yardstick-" + c.label + ".txt";
        if (FileSize(tool) < 0 || FileSize(ys) < 0) {
            out.Line("- " + c.label + ": not compared (an output is missing)");
            continue;
        }
        const std::vector<std::string> a = Lines(tool), b = Lines(ys);
        long long differ = 0;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (!SameLine(a[i], b[i])) ++differ;
        std::string verdict = a.size() == b.size() && differ == 0
                                  ? "the same to rounding"
                                  : "**DIFFERENT**: " + std::to_string(differ) + " lines differ";
        out.Line("- " + c.label + ": " + std::to_string(a.size()) + " and " +
                 std::to_string(b.size()) + " lines, " + verdict);
    }
}

}  // namespace

// The 1-minute load average: other work on the machine makes times noisy.
std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one.empty() ? "?" : one;
}

std::string WriteReport(const Settings& s, const std::vector<Result>& results,
                        const std::vector<Stage>& stages, const std::string& loadBefore) {
    Report out;
    out.Line("Machine: " + CpuModel() + ", " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) +
             " cores, load average " + loadBefore + " before and " + LoadAverage() +
             " after the run. Files: " + FileEncoding(s.cases.back().path) + ", CR LF.");
    out.Line("");
    out.Line("Each time is the median over fresh processes, run in rounds of every stage on every size (wall clock; "
             "fastest is the quickest run; CPU is the median user + system time); MB/s is of the input file (MB = 10^6 "
             "bytes); peak is the process's peak resident size during the stage, including what "
             "the stage's preparation holds (the whole run starts from an empty process). The timed "
             "part of every run starts right after 20 ms of busy work (after the stage's preparation), so that the "
             "processor's clock is up.");
    out.Line("");
    Table(out, results);
    Goals(out, s, results, stages);
    Crosscheck(out, s);
    return out.Text();
}

}  // namespace bench
