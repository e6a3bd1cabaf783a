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

const Result* FindPrefix(const std::vector<Result>& rs, const std::string& prefix, const Case* c) {
    for (const Result& r : rs)
        if (r.stage.rfind(prefix, 0) == 0 && r.c == c && r.ran) return &r;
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

void Goals(Report& out, const Settings& s, const std::vector<Result>& rs,
           const std::vector<Stage>& stages) {
    const Case* big = &s.cases.back();
    const Case* mid = nullptr;
    for (const Case& c : s.cases)
        if (c.entities * 10 == big->entities) mid = &c;
    const std::string bl = big->label;
    out.Line("");
    out.Line("Goals (on the " + bl + " file):");
    out.Line("");

    const Result* whole = Find(rs, WholeRunStage(), big);
    const Result* ys = Find(rs, "yardstick (C, -O2)", big);
    if (whole && ys) {
        const double q = whole->median / ys->median;
        Goal(out, q <= 0.5, "whole run: " + Fixed(q, 2) + "x the yardstick (goal at most 0.5x)");
    } else {
        out.Line("- **FAIL** whole run vs yardstick: not measured");
    }
    const Result* read = FindPrefix(rs, "read file into the store", big);
    const Result* wc = Find(rs, "wc -l", big);
    if (read && wc) {
        const double q = read->median / wc->median;
        Goal(out, q <= 25, "reading the file into the store: " + Fixed(q, 1) +
                               "x `wc -l` (goal at most 25x)");
    } else {
        out.Line("- **FAIL** reading vs `wc -l`: not measured");
    }
    long peak = 0;
    std::string peakStage;
    for (const Result& r : rs)
        if (r.c == big && r.ran && r.stage != "wc -l" && r.stage.rfind("yardstick", 0) != 0 &&
            r.peakKb > peak) {
            peak = r.peakKb;
            peakStage = r.stage;
        }
    if (peak > 0) {
        const double q = peak * 1024.0 / static_cast<double>(big->bytes);
        Goal(out, q <= 6, "peak memory: " + Fixed(q, 2) + "x the file size, in " + peakStage +
                              " (goal at most 6x)");
    }
    if (!mid) return;
    for (const Stage& st : stages) {
        const Result* a = Find(rs, st.name, big);
        const Result* b = Find(rs, st.name, mid);
        if (!a || !b) {
            out.Line("- **FAIL** " + st.name + ": linearity not measured (" +
                     (st.missing.empty() ? "failed" : st.missing) + ")");
            continue;
        }
        const double q = a->median / b->median;
        Goal(out, q >= 8 && q <= 12, st.name + " is linear: " + bl + "/" + mid->label + " = " +
                                         Fixed(q, 1) + " (goal 8 to 12)");
    }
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
    out.Line("Each time is the median over fresh processes, the sizes taking turns (wall clock; "
             "fastest is the quickest run; CPU is the median user + system time); MB/s is of the input file (MB = 10^6 "
             "bytes); peak is the process's peak resident size during the stage, including what "
             "the stage's preparation holds (the whole run starts from an empty process).");
    out.Line("");
    Table(out, results);
    Goals(out, s, results, stages);
    Crosscheck(out, s);
    return out.Text();
}

}  // namespace bench
