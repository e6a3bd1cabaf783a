// The benchmark: times each stage of our own code on generated transfer
// files (decoding, parsing into the store, collecting the centres, writing
// the commands, saving, the whole run through the headless form), the
// whole-run program natively and as the Windows build under Wine, and the
// time from the start to the window of CenterLine.exe against the smallest
// window program, both under Wine, next to `wc -l` and the C yardstick on
// the same files; prints a Markdown report with the goals.
//
// Every measured run happens in a fresh process. The stages run in a forked
// child each (so each peak memory figure belongs to one stage): the child
// prepares what the stage needs, resets its peak (/proc/self/clear_refs),
// runs the stage and reports the time and the peak resident size (VmHWM)
// through a pipe. The programs run through fork and exec.
//
//   bench --yardstick PATH --whole-run PATH --wine PATH --mingw-bin DIR
//         --window-case N --work DIR [--md FILE] [--reps N] [--budget SEC]
//         [--only TEXT] --case N=FILE [--case N=FILE ...]
//
// --only TEXT runs only what has a row whose name contains TEXT (the goals
// that need the others then read "not measured").
//
// Measure.h runs the children, Stages.h holds the stages of our code,
// Programs.h the whole programs, Report.h writes the tables, the goals and
// the output checks.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Cases.h"
#include "bench/Measure.h"
#include "bench/Programs.h"
#include "bench/Report.h"
#include "bench/Stages.h"
#include "bench/Timed.h"

using namespace bench;

namespace {

int RepsFor(const Settings& s, const Case& c) {
    if (s.reps > 0) return s.reps;
    return c.entities <= 20000 ? 15 : (c.entities <= 200000 ? 11 : 9);
}

// A row that shows what the benchmark measured.
Timed Measured(const std::string& name, std::function<Run(const Case&)> once) {
    Timed t;
    t.rows = {{name, "time", "cpu", "peak"}};
    t.once = std::move(once);
    return t;
}

// One row of one measured thing on one case, while it is measured.
struct RowTrack {
    std::vector<double> times, cpu;
    long peakKb = -1;
};

// One row of what was measured on one case.
Result RowResult(const Timed* timed, std::size_t i, const Case* c, const RowTrack& rt, int runs,
                 const std::string& failure) {
    const Row& row = timed->rows[i];
    Result r;
    r.table = timed->table;
    r.stage = row.name;
    r.c = c;
    r.perFile = row.perFile;
    r.note = failure;
    if (failure.empty()) {
        r.ran = true;
        r.median = Median(rt.times);
        r.cpuMedian = rt.cpu.empty() ? -1 : Median(rt.cpu);
        r.fastest = *std::min_element(rt.times.begin(), rt.times.end());
        r.peakKb = rt.peakKb;
        r.reps = runs;
    }
    return r;
}

// Measures everything on every case, in rounds: each round runs each thing
// on each case once (they, and within them the cases, taking turns), so that
// a change in the machine's speed during the benchmark, which on these
// shared machines is common, falls on all of them alike and the ratios
// between them stay fair. A thing and case stops after its number of runs,
// after a failure, or once its runs have taken the time budget.
std::vector<Result> MeasureAll(const Settings& s, const std::vector<Timed>& all) {
    struct Track {
        const Timed* timed = nullptr;
        const Case* c = nullptr;
        std::vector<RowTrack> rows;
        std::string failure;
        int runs = 0;
        double spent = 0;
        bool done = false;
    };
    std::vector<Track> tracks;
    for (const Timed& t : all)
        for (const Case& c : s.cases)
            if (t.onlyEntities == 0 || t.onlyEntities == c.entities) {
                Track track;
                track.timed = &t;
                track.c = &c;
                track.rows.resize(t.rows.size());
                tracks.push_back(std::move(track));
            }
    for (int round = 1, any = 1; any; ++round) {
        any = 0;
        std::fprintf(stderr, "bench: round %d\n", round);
        for (Track& t : tracks) {
            if (t.done) continue;
            const Run run = t.timed->once(*t.c);
            t.failure = run.ok ? "" : "failed: " + run.failure;
            for (std::size_t i = 0; i < t.rows.size() && t.failure.empty(); ++i) {
                const Row& row = t.timed->rows[i];
                for (const std::string& key : {row.time, row.cpu, row.peak})
                    if (!key.empty() && !run.values.count(key)) t.failure = "failed: no " + key;
            }
            if (!t.failure.empty()) {
                t.done = true;
                continue;
            }
            for (std::size_t i = 0; i < t.rows.size(); ++i) {
                const Row& row = t.timed->rows[i];
                RowTrack& rt = t.rows[i];
                rt.times.push_back(run.values.at(row.time));
                if (!row.cpu.empty()) rt.cpu.push_back(run.values.at(row.cpu));
                if (!row.peak.empty())
                    rt.peakKb = std::max(rt.peakKb, static_cast<long>(run.values.at(row.peak)));
            }
            ++t.runs;
            t.spent += run.values.at("time");
            t.done = t.runs >= RepsFor(s, *t.c) || t.spent > s.budget;
            any = any || !t.done;
        }
    }
    // Each row on every case in turn, the rows in the order they were given.
    std::vector<Result> results;
    for (const Timed& timed : all)
        for (std::size_t i = 0; i < timed.rows.size(); ++i)
            for (const Track& t : tracks)
                if (t.timed == &timed) results.push_back(RowResult(t.timed, i, t.c, t.rows[i], t.runs, t.failure));
    return results;
}

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr,
                 "bench: %s\nusage: bench --yardstick PATH --whole-run PATH --wine PATH --mingw-bin DIR "
                 "--window-case N --work DIR [--md FILE] [--reps N] [--budget SEC] [--only TEXT] "
                 "--case N=FILE...\n",
                 why);
    std::exit(2);
}

Settings ParseSettings(int argc, char** argv) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (i + 1 >= argc) Usage("missing value");
        const std::string v = argv[++i];
        if (a == "--yardstick") s.yardstick = v;
        else if (a == "--whole-run") s.wholeRun = v;
        else if (a == "--wine") s.wine = v;
        else if (a == "--mingw-bin") s.mingwBin = v;
        else if (a == "--window-case") s.windowEntities = std::atol(v.c_str());
        else if (a == "--work") s.work = v;
        else if (a == "--md") s.md = v;
        else if (a == "--reps") s.reps = std::atoi(v.c_str());
        else if (a == "--budget") s.budget = std::atof(v.c_str());
        else if (a == "--only") s.only = v;
        else if (a == "--case") {
            const std::size_t eq = v.find('=');
            if (eq == std::string::npos) Usage("--case wants N=FILE");
            Case c;
            c.entities = std::atol(v.substr(0, eq).c_str());
            c.path = v.substr(eq + 1);
            c.bytes = FileSize(c.path);
            c.label = SizeLabel(c.entities);
            if (c.bytes <= 0) Usage("a case file is missing or empty");
            s.cases.push_back(c);
        } else {
            Usage("unknown option");
        }
    }
    if (s.cases.empty() || s.yardstick.empty() || s.work.empty() || s.wholeRun.empty() ||
        s.wine.empty() || s.mingwBin.empty())
        Usage("missing options");
    if (std::none_of(s.cases.begin(), s.cases.end(),
                     [&](const Case& c) { return c.entities == s.windowEntities; }))
        Usage("--window-case names none of the cases");
    std::sort(s.cases.begin(), s.cases.end(),
              [](const Case& x, const Case& y) { return x.entities < y.entities; });
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const Settings s = ParseSettings(argc, argv);
    mkdir(s.work.c_str(), 0755);
    for (const Case& c : s.cases)  // the output checks compare only this run's outputs
        for (const char* output : {"/tool-", "/yardstick-", "/wine-"})
            std::remove((s.work + output + c.label + ".txt").c_str());

    const std::string loadBefore = LoadAverage();
    for (const Case& c : s.cases) RunProgram({"/usr/bin/wc", "-l", c.path});  // warm the page cache
    std::vector<Timed> all;
    all.push_back(Measured(kWcStage, [](const Case& c) { return FromSample(RunProgram({"/usr/bin/wc", "-l", c.path})); }));
    all.push_back(Measured(kYardstickStage, [&s](const Case& c) {
        return FromSample(RunProgram({s.yardstick, c.path, s.work + "/yardstick-" + c.label + ".txt"}));
    }));
    for (const Stage& st : ProjectStages()) {
        all.push_back(Measured(st.name, [&s, body = st.body](const Case& c) {
            const StageEnv env{c, s.work};
            return FromSample(RunInChild([&](Stopwatch& sw) { return body(env, sw); }));
        }));
    }
    for (Timed& t : ProgramRuns(s)) all.push_back(std::move(t));
    std::vector<Timed> first, then;
    for (Timed& t : all)
        if (std::any_of(t.rows.begin(), t.rows.end(),
                        [&](const Row& r) { return r.name.find(s.only) != std::string::npos; }))
            (t.first ? first : then).push_back(std::move(t));

    const std::vector<Result> before = MeasureAll(s, first);
    std::vector<Result> results = MeasureAll(s, then);
    results.insert(results.end(), before.begin(), before.end());
    const std::string report = WriteReport(s, results, loadBefore);
    if (!s.md.empty()) {
        std::ofstream md(s.md, std::ios::binary);
        md << report;
    }
    return 0;
}
