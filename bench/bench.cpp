// The stage benchmark: times each stage of our own code on generated transfer
// files (decoding, parsing into the store, collecting the centres, writing
// the commands, saving, and the whole run), next to `wc -l` and the C
// yardstick on the same files, and prints a Markdown table with the goals.
//
// Every measured run happens in a fresh child process (fork), so each peak
// memory figure belongs to one stage: the child prepares what the stage needs,
// resets its peak (/proc/self/clear_refs), runs the stage and reports the
// time and the peak resident size (VmHWM) through a pipe.
//
//   bench --yardstick PATH --work DIR [--md FILE] [--reps N] [--budget SEC]
//         [--only TEXT] --case N=FILE [--case N=FILE ...]
//
// --only TEXT runs only the stages whose name contains TEXT (the goals that
// need the others then read "not measured").
//
// Measure.h runs the children, Stages.h holds the stages of our code,
// Report.h writes the table, the goals and the output check.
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
#include "bench/Report.h"
#include "bench/Stages.h"

using namespace bench;

namespace {

int RepsFor(const Settings& s, const Case& c) {
    if (s.reps > 0) return s.reps;
    return c.entities <= 20000 ? 15 : (c.entities <= 200000 ? 11 : 9);
}

// A stage to measure: its name and one timed run of it on a case.
struct Timed {
    std::string name;
    std::function<Sample(const Case&)> once;
};

// Measures every stage on every case, in rounds: each round runs each stage
// on each case once (the stages, and within them the cases, taking turns),
// so that a change in the machine's speed during the benchmark, which on
// these shared machines is common, falls on all stages and sizes alike and
// the ratios between them stay fair. A stage and case stops after its number
// of runs, after a failure, or once its samples have taken the time budget.
std::vector<Result> MeasureAll(const Settings& s, const std::vector<Timed>& stages) {
    struct Track {
        const Timed* stage = nullptr;
        const Case* c = nullptr;
        Result r;
        std::vector<double> times, cpu;
        double spent = 0;
        bool done = false;
    };
    std::vector<Track> tracks;
    for (const Timed& st : stages) {
        for (const Case& c : s.cases) {
            Track t;
            t.stage = &st;
            t.c = &c;
            t.r.stage = st.name;
            t.r.c = &c;
            tracks.push_back(std::move(t));
        }
    }
    for (int round = 1, any = 1; any; ++round) {
        any = 0;
        std::fprintf(stderr, "bench: round %d\n", round);
        for (Track& t : tracks) {
            if (t.done) continue;
            const Sample smp = t.stage->once(*t.c);
            if (!smp.ok) {
                t.r.note = "failed: " + FailureText(smp.status);
                t.done = true;
                continue;
            }
            t.times.push_back(smp.seconds);
            t.cpu.push_back(smp.cpuSeconds);
            t.r.peakKb = std::max(t.r.peakKb, smp.peakKb);
            t.r.check = smp.check;
            t.spent += smp.seconds;
            t.done = static_cast<int>(t.times.size()) >= RepsFor(s, *t.c) || t.spent > s.budget;
            any = any || !t.done;
        }
    }
    std::vector<Result> results;
    for (Track& t : tracks) {
        if (!t.times.empty() && t.r.note.empty()) {
            t.r.median = Median(t.times);
            t.r.cpuMedian = Median(t.cpu);
            t.r.fastest = *std::min_element(t.times.begin(), t.times.end());
            t.r.reps = static_cast<int>(t.times.size());
            t.r.ran = true;
        }
        results.push_back(t.r);
    }
    return results;
}

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr,
                 "bench: %s\nusage: bench --yardstick PATH --work DIR [--md FILE] [--reps N] "
                 "[--budget SEC] [--only TEXT] --case N=FILE...\n",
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
    if (s.cases.empty() || s.yardstick.empty() || s.work.empty()) Usage("missing options");
    std::sort(s.cases.begin(), s.cases.end(),
              [](const Case& x, const Case& y) { return x.entities < y.entities; });
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const Settings s = ParseSettings(argc, argv);
    mkdir(s.work.c_str(), 0755);
    const std::vector<Stage> stages = ProjectStages();

    const std::string loadBefore = LoadAverage();
    auto chosen = [&](const std::string& name) { return name.find(s.only) != std::string::npos; };
    for (const Case& c : s.cases) RunProgram({"/usr/bin/wc", "-l", c.path});  // warm the page cache
    std::vector<Timed> timed;
    std::vector<Result> results;
    if (chosen(kWcStage))
        timed.push_back({kWcStage, [](const Case& c) { return RunProgram({"/usr/bin/wc", "-l", c.path}); }});
    if (chosen(kYardstickStage)) {
        timed.push_back({kYardstickStage, [&](const Case& c) {
                             return RunProgram({s.yardstick, c.path, s.work + "/yardstick-" + c.label + ".txt"});
                         }});
    }
    for (const Stage& st : stages) {
        if (!chosen(st.name)) continue;
        if (!st.body) {
            for (const Case& c : s.cases) {
                Result r;
                r.stage = st.name;
                r.c = &c;
                r.note = st.missing;
                results.push_back(r);
            }
            continue;
        }
        timed.push_back({st.name, [&s, &st](const Case& c) {
                             const StageEnv env{c, s.work};
                             return RunInChild([&](Stopwatch& sw) { return st.body(env, sw); });
                         }});
    }
    const std::vector<Result> measured = MeasureAll(s, timed);
    results.insert(results.begin(), measured.begin(), measured.end());

    const std::string report = WriteReport(s, results, stages, loadBefore);
    if (!s.md.empty()) {
        std::ofstream md(s.md, std::ios::binary);
        md << report;
    }
    return 0;
}
