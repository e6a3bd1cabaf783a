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
//         --case N=FILE [--case N=FILE ...]
//
// Without the app library (CL_BENCH_HAVE_APP, set by bench/CMakeLists.txt)
// the writing stages use a centre hash of the benchmark's own, and the
// collection and the form are listed as not built.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "util/Platform.h"
#include "util/Utf.h"

#if defined(CL_BENCH_HAVE_APP) && __has_include("app/CentreLines.h") && __has_include("app/Unit1.h")
#include "app/CentreLines.h"
#include "app/CircleCollection.h"
#include "app/ToolOptions.h"
#include "app/Unit1.h"
#define CL_BENCH_APP 1
#endif

namespace {

// ---------------------------------------------------------------------------
// Measuring
// ---------------------------------------------------------------------------
double Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A field of /proc/self/status in kB ("VmHWM:", "VmRSS:"), 0 when missing.
long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t len = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, len, field) == 0) return std::strtol(line.c_str() + len, nullptr, 10);
    return 0;
}

// Makes the peak resident size start again from the current one.
void ResetPeak() {
    const int fd = open("/proc/self/clear_refs", O_WRONLY);
    if (fd < 0) return;
    const ssize_t w = write(fd, "5", 1);
    (void)w;
    close(fd);
}

double CpuSeconds(const rusage& ru) {
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
}

double ProcessCpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return CpuSeconds(ru);
}

// The timed part of a stage, inside the child.
class Stopwatch {
public:
    void Start() {
        ResetPeak();
        cpu0_ = ProcessCpuSeconds();
        t0_ = Now();
    }
    void Stop() {
        t1_ = Now();
        cpu1_ = ProcessCpuSeconds();
        peakKb_ = StatusKb("VmHWM:");
    }
    double Seconds() const { return t1_ - t0_; }
    double CpuSeconds() const { return cpu1_ - cpu0_; }
    long PeakKb() const { return peakKb_; }

private:
    double t0_ = 0, t1_ = 0, cpu0_ = 0, cpu1_ = 0;
    long peakKb_ = 0;
};

struct Sample {
    double seconds = 0;
    double cpuSeconds = 0;  // user + system time
    long peakKb = 0;
    long long check = 0;  // a count the stage produced (entities, lines, bytes)
    bool ok = false;
    int status = 0;       // the child's wait status when it failed
};

std::string FailureText(int status) {
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        return sig == SIGALRM ? "timed out" : std::string("killed by ") + strsignal(sig);
    }
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    return "failed";
}

constexpr unsigned kChildTimeoutSeconds = 900;

// Runs body in a fresh child; body returns the stage's check value.
Sample RunInChild(const std::function<long long(Stopwatch&)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        close(fds[0]);
        alarm(kChildTimeoutSeconds);
        Stopwatch sw;
        Sample s;
        s.check = body(sw);
        s.seconds = sw.Seconds();
        s.cpuSeconds = sw.CpuSeconds();
        s.peakKb = sw.PeakKb();
        s.ok = true;
        const ssize_t w = write(fds[1], &s, sizeof s);
        _exit(w == static_cast<ssize_t>(sizeof s) ? 0 : 1);
    }
    close(fds[1]);
    Sample s;
    std::size_t got = 0;
    auto* p = reinterpret_cast<char*>(&s);
    while (got < sizeof s) {
        const ssize_t r = read(fds[0], p + got, sizeof s - got);
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != sizeof s || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Sample failed;
        failed.status = status;
        return failed;
    }
    return s;
}

// Runs a program with its standard output thrown away; peak from wait4.
Sample RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    const double t0 = Now();
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        alarm(kChildTimeoutSeconds);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    Sample s;
    s.seconds = Now() - t0;
    s.cpuSeconds = CpuSeconds(ru);
    s.peakKb = ru.ru_maxrss;
    s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    s.status = status;
    return s;
}

// ---------------------------------------------------------------------------
// The cases and small helpers
// ---------------------------------------------------------------------------
struct Case {
    long entities = 0;
    std::string path;
    long long bytes = 0;
    std::string label;  // 10k, 100k, 1M
};

std::string SizeLabel(long n) {
    if (n >= 1000000 && n % 1000000 == 0) return std::to_string(n / 1000000) + "M";
    if (n >= 1000 && n % 1000 == 0) return std::to_string(n / 1000) + "k";
    return std::to_string(n);
}

// Paths here are ASCII or UTF-8; the exchange takes UTF-16.
std::u16string Utf16Path(const std::string& s) {
    std::u16string out;
    if (DecodeUtf8(s, out)) return out;
    for (unsigned char c : s) out += static_cast<char16_t>(c);
    return out;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

[[maybe_unused]] void CopyFile(const std::string& from, const std::string& to) {
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << ReadBytes(from);
}

long long FileSize(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// Transfer files without a byte-order mark are read as on a Japanese Windows.
void JapaneseCodePage() { platform::SetCodePageOverride(932); }

// ---------------------------------------------------------------------------
// Our own code, stage by stage
// ---------------------------------------------------------------------------
// Reaches the reader's protected parts.
struct Probe : TJGdata {
    template <class P>
    static constexpr bool HasReadTempText() {
        return requires(P& p, std::u16string_view v) { p.ReadTempText(v); };
    }
    // The line parsing of OpenTempFile, on text already decoded.
    template <class P = Probe>
    void ParseText(std::u16string_view text) {
        if constexpr (HasReadTempText<P>()) {
            static_cast<P*>(this)->ReadTempText(text);
        } else {
            const std::size_t n = text.size();
            std::size_t begin = 0;
            for (std::size_t i = 0; i < n; ++i) {
                if (text[i] != u'\r' && text[i] != u'\n') continue;
                ReadTempLine(std::u16string(text.substr(begin, i - begin)));
                if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
                begin = i + 1;
            }
            if (begin < n) ReadTempLine(std::u16string(text.substr(begin)));
        }
    }
};

// The attribute commands that the generation writes first, with the
// dialog's defaults (current colour, line type and width).
void WriteAttributeCommands(TJGdata& jg) {
    if (jg.Zusun) jg.SendMem(u"bz");
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
    jg.S_Col(0, 1);
    jg.S_Ltp(0, 1);
    jg.S_Wid(-1);
}

// A store read from the case's file, ready for output. Never freed: the child
// ends right after the stage.
Probe& LoadedStore(const Case& c) {
    JapaneseCodePage();
    auto* jg = new Probe;
    jg->OpenTempFile(Utf16Path(c.path));
    jg->S_Init();
    return *jg;
}

#ifdef CL_BENCH_APP
// The tool's own generation, split into its collecting and its writing half
// (the order of GenerateCentreLines, every kind ticked).
void CollectCentres(const TJGdata& jg, const TToolOptions& opt, TCircCollection& circles) {
    for (int i = 0; i < jg.EntCircN; ++i) {
        const TJwwEntCircle& c = jg.EntCirc[static_cast<std::size_t>(i)];
        circles.Add(c.cx, c.cy, c.cr, 1.0, 0.0);
    }
    for (int i = 0; i < jg.EntArcN; ++i) CollectArc(jg.EntArc[static_cast<std::size_t>(i)], opt, circles);
    auto solids = [&](const auto& a, int n) {
        for (int i = 0; i < n; ++i) {
            const auto& e = a[static_cast<std::size_t>(i)];
            CollectSolid(e.cx, e.cy, e.cr, e.he, e.ka, circles);
        }
    };
    solids(jg.EntSldC, jg.EntSldCN);
    solids(jg.EntSldE, jg.EntSldEN);
    solids(jg.EntSldO, jg.EntSldON);
    solids(jg.EntSldG, jg.EntSldGN);
}

void WriteCentreCommands(TJGdata& jg, const TToolOptions& opt, const TCircCollection& circles) {
    WriteAttributeCommands(jg);
    for (int i = 0; i < circles.cirN; ++i)
        WriteCentreLines(jg, circles.cir[static_cast<std::size_t>(i)], opt.hlen);
}

void Generate(TJGdata& jg) {
    TCircCollection circles;
    GenerateCentreLines(jg, TToolOptions{}, circles, nullptr);
}

// The tool's window, headless, with its program file in a folder of ours:
// JWC_TEMP.TXT and the settings file are looked for there.
class BenchForm : public TForm1 {
public:
    explicit BenchForm(std::u16string program) : program_(std::move(program)) {}

protected:
    std::u16string ProgramFile() const override { return program_; }

private:
    std::u16string program_;
};

constexpr const char* kWriteName = "write commands (WriteCentreLines)";
constexpr const char* kPipelineName = "whole run (OpenTempFile, GenerateCentreLines, SaveTempFile)";
constexpr const char* kFormName = "whole run (headless form, OK with the defaults)";
// The stage that the goals call the whole run.
constexpr const char* kWholeRunName = kFormName;
#else
// One centre line, as the generation hands it to S_Line.
struct CentreLine {
    double x1, y1, x2, y2;
};

// Without the app: the centre lines of a store with the dialog's defaults,
// one pair per centre, from a centre hash of the benchmark's own.
std::vector<CentreLine> BenchCentreLines(const TJGdata& jg, double hlen = 1.0) {
    struct Entry {
        double cx, cy, cr, ch, ka;
    };
    struct KeyHash {
        std::size_t operator()(const std::pair<long long, long long>& k) const {
            return std::hash<long long>()(k.first * 1000003LL ^ k.second);
        }
    };
    std::vector<Entry> entries;
    std::unordered_map<std::pair<long long, long long>, std::size_t, KeyHash> index;
    auto add = [&](double cx, double cy, double cr, double ch, double ka) {
        const std::pair<long long, long long> key{std::llround(cx * 1e10), std::llround(cy * 1e10)};
        auto [it, fresh] = index.try_emplace(key, entries.size());
        if (fresh) {
            entries.push_back({cx, cy, cr, ch, ka});
            return;
        }
        Entry& e = entries[it->second];
        const bool wins = std::fabs(cr - e.cr) <= 1e-10 ? ch > e.ch : cr > e.cr;
        if (wins) e = {cx, cy, cr, ch, ka};
    };
    constexpr double kPi = 3.14159265358979323846;
    auto solids = [&](const auto& a, int n) {
        for (int i = 0; i < n; ++i) {
            const auto& e = a[static_cast<std::size_t>(i)];
            if (std::fabs(e.he - 1) <= 1e-10) add(e.cx, e.cy, e.cr, 1, 0);
            else add(e.cx, e.cy, e.cr, e.he, e.ka * 180 / kPi);
        }
    };
    for (int i = 0; i < jg.EntCircN; ++i) {
        const TJwwEntCircle& c = jg.EntCirc[static_cast<std::size_t>(i)];
        add(c.cx, c.cy, c.cr, 1, 0);
    }
    for (int i = 0; i < jg.EntArcN; ++i) {
        const TJwwEntArc& a = jg.EntArc[static_cast<std::size_t>(i)];
        if (std::fabs(a.he - 1) <= 1e-10) add(a.cx, a.cy, a.cr, 1, 0);
        else add(a.cx, a.cy, a.cr, a.he, a.ka);
    }
    solids(jg.EntSldC, jg.EntSldCN);
    solids(jg.EntSldE, jg.EntSldEN);
    solids(jg.EntSldO, jg.EntSldON);
    solids(jg.EntSldG, jg.EntSldGN);

    std::vector<CentreLine> lines;
    lines.reserve(entries.size() * 2);
    constexpr long double kPiL = 3.141592653589793238462643383279502884L;
    auto at = [](double c, long double r, long double a, bool x) {
        return static_cast<double>(c + r * (x ? std::cos(a) : std::sin(a)));
    };
    for (const Entry& e : entries) {
        const long double t = static_cast<double>((e.ka + jg.Jikukaku) / 180 * kPiL);
        const long double r1 = e.cr + hlen, r2 = e.cr * e.ch + hlen;
        lines.push_back({at(e.cx, r1, t + kPiL, true), at(e.cy, r1, t + kPiL, false),
                         at(e.cx, r1, t, true), at(e.cy, r1, t, false)});
        lines.push_back({at(e.cx, r2, t + kPiL / 2, true), at(e.cy, r2, t + kPiL / 2, false),
                         at(e.cx, r2, t - kPiL / 2, true), at(e.cy, r2, t - kPiL / 2, false)});
    }
    return lines;
}

void Generate(TJGdata& jg) {
    const std::vector<CentreLine> lines = BenchCentreLines(jg);
    WriteAttributeCommands(jg);
    for (const CentreLine& l : lines) jg.S_Line(l.x1, l.y1, l.x2, l.y2);
}

constexpr const char* kWriteName = "write commands (S_Line)";
constexpr const char* kPipelineName = "whole run (library calls, the benchmark's centre hash)";
constexpr const char* kWholeRunName = kPipelineName;
#endif

// The stages. Each gets the case and a work folder for files it writes.
struct StageEnv {
    const Case& c;
    std::string work;
};

using StageBody = std::function<long long(const StageEnv&, Stopwatch&)>;

struct Stage {
    std::string name;
    StageBody body;       // empty when the code is not built
    std::string missing;  // why not
};

long long Decode(const StageEnv& env, Stopwatch& sw) {
    JapaneseCodePage();
    const std::string bytes = ReadBytes(env.c.path);
    bool mark = false;
    sw.Start();
    const std::u16string text = DecodeByMark(bytes, mark);
    sw.Stop();
    return static_cast<long long>(text.size());
}

long long ParseLines(const StageEnv& env, Stopwatch& sw) {
    JapaneseCodePage();
    const std::string bytes = ReadBytes(env.c.path);
    bool mark = false;
    const std::u16string text = DecodeByMark(bytes, mark);
    auto* jg = new Probe;
    sw.Start();
    jg->ParseText(text);
    sw.Stop();
    return jg->EntN;
}

long long ReadFile(const StageEnv& env, Stopwatch& sw) {
    JapaneseCodePage();
    auto* jg = new Probe;
    const std::u16string path = Utf16Path(env.c.path);
    sw.Start();
    jg->OpenTempFile(path);
    sw.Stop();
    return jg->EntN;
}

long long Save(const StageEnv& env, Stopwatch& sw) {
    Probe& jg = LoadedStore(env.c);
    Generate(jg);
    const std::string out = env.work + "/save-" + env.c.label + ".txt";
    const std::u16string path = Utf16Path(out);
    sw.Start();
    jg.SaveTempFile(path);
    sw.Stop();
    return FileSize(out);
}

// The run as library calls, from reading to saving and freeing the store.
long long Pipeline(const StageEnv& env, Stopwatch& sw) {
    JapaneseCodePage();
    const std::u16string in = Utf16Path(env.c.path);
    const std::string out = env.work + "/" + (kWholeRunName == kPipelineName ? "tool-" : "pipeline-") +
                            env.c.label + ".txt";
    const std::u16string outPath = Utf16Path(out);
    long long lines = 0;
    sw.Start();
    {
        TJGdata jg;
        jg.OpenTempFile(in);
        jg.S_Init();
        Generate(jg);
        jg.SaveTempFile(outPath);
        lines = jg.t_MemN;
    }
    sw.Stop();
    return lines;
}

#ifdef CL_BENCH_APP
long long Collect(const StageEnv& env, Stopwatch& sw) {
    Probe& jg = LoadedStore(env.c);
    const TToolOptions opt;
    auto* circles = new TCircCollection;
    sw.Start();
    CollectCentres(jg, opt, *circles);
    sw.Stop();
    return circles->cirN;
}

long long Write(const StageEnv& env, Stopwatch& sw) {
    Probe& jg = LoadedStore(env.c);
    const TToolOptions opt;
    auto* circles = new TCircCollection;
    CollectCentres(jg, opt, *circles);
    sw.Start();
    WriteCentreCommands(jg, opt, *circles);
    sw.Stop();
    return jg.t_MemN;
}

// The whole run as the program does it: the window shows (settings, reading
// JWC_TEMP.TXT), OK with the defaults, the window closes (centre lines,
// saving, settings).
long long Form(const StageEnv& env, Stopwatch& sw) {
    const std::string folder = env.work + "/form-" + env.c.label;
    mkdir(folder.c_str(), 0755);
    const std::string transfer = folder + "/JWC_TEMP.TXT";
    CopyFile(env.c.path, transfer);
    std::remove((folder + "/CenterLine.dat").c_str());  // the dialog's defaults
    JapaneseCodePage();
    sw.Start();
    // The window is never destroyed: the run is over once it has closed (JG
    // is freed by then), and the process ends.
    auto* form = new BenchForm(Utf16Path(folder + "/CenterLine.exe"));
    form->Show();
    form->Button1Click();
    sw.Stop();
    const std::string kept = env.work + "/tool-" + env.c.label + ".txt";
    std::rename(transfer.c_str(), kept.c_str());
    return FileSize(kept);
}
#else
long long Write(const StageEnv& env, Stopwatch& sw) {
    Probe& jg = LoadedStore(env.c);
    const std::vector<CentreLine> lines = BenchCentreLines(jg);
    sw.Start();
    WriteAttributeCommands(jg);
    for (const CentreLine& l : lines) jg.S_Line(l.x1, l.y1, l.x2, l.y2);
    sw.Stop();
    return jg.t_MemN;
}
#endif

std::vector<Stage> ProjectStages() {
    std::vector<Stage> stages = {
        {"decode (DecodeByMark)", Decode, ""},
        {"parse lines into the store", ParseLines, ""},
        {"read file into the store (OpenTempFile)", ReadFile, ""},
#ifdef CL_BENCH_APP
        {"collect centres (TCircCollection)", Collect, ""},
#else
        {"collect centres", nullptr, "app not built"},
#endif
        {kWriteName, Write, ""},
        {"save (SaveTempFile)", Save, ""},
        {kPipelineName, Pipeline, ""},
#ifdef CL_BENCH_APP
        {kFormName, Form, ""},
#else
        {"whole run (headless form)", nullptr, "app not built"},
#endif
    };
    return stages;
}

// ---------------------------------------------------------------------------
// Running and reporting
// ---------------------------------------------------------------------------
struct Result {
    std::string stage;
    const Case* c = nullptr;
    bool ran = false;
    std::string note;
    double median = 0;  // seconds
    double cpuMedian = 0;
    double fastest = 0;
    long peakKb = 0;    // the largest of the samples
    long long check = 0;
    int reps = 0;
};

struct Settings {
    std::string yardstick;
    std::string work;
    std::string md;
    int reps = 0;         // 0: by size
    double budget = 60;   // seconds per stage and case, after the first sample
    std::vector<Case> cases;
};

int RepsFor(const Settings& s, const Case& c) {
    if (s.reps > 0) return s.reps;
    return c.entities <= 20000 ? 11 : (c.entities <= 200000 ? 7 : 5);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Measures one stage on every case. The cases take turns, one sample each
// per round, so that a change in the machine's load falls on all sizes alike
// and the ratios between sizes stay fair. A case stops after its number of
// runs, after a failure, or once its samples have taken the time budget.
std::vector<Result> Measure(const Settings& s, const std::string& name,
                            const std::function<Sample(const Case&)>& once) {
    struct Track {
        Result r;
        std::vector<double> times, cpu;
        double spent = 0;
        bool done = false;
    };
    std::vector<Track> tracks(s.cases.size());
    for (std::size_t k = 0; k < s.cases.size(); ++k) {
        tracks[k].r.stage = name;
        tracks[k].r.c = &s.cases[k];
    }
    for (bool any = true; any;) {
        any = false;
        for (std::size_t k = 0; k < s.cases.size(); ++k) {
            Track& t = tracks[k];
            if (t.done) continue;
            const Sample smp = once(s.cases[k]);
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
            t.done = static_cast<int>(t.times.size()) >= RepsFor(s, s.cases[k]) || t.spent > s.budget;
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

// The 1-minute load average: other work on the machine makes times noisy.
std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one.empty() ? "?" : one;
}

std::string FileEncoding(const Case& c) {
    std::ifstream in(c.path, std::ios::binary);
    char b[3] = {};
    in.read(b, 3);
    return std::memcmp(b, "\xEF\xBB\xBF", 3) == 0 ? "UTF-8 with BOM" : "CP932";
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

    const Result* whole = Find(rs, kWholeRunName, big);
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

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr,
                 "bench: %s\nusage: bench --yardstick PATH --work DIR [--md FILE] [--reps N] "
                 "[--budget SEC] --case N=FILE...\n",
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
    std::vector<Result> results;
    auto keep = [&](std::vector<Result> rs) { results.insert(results.end(), rs.begin(), rs.end()); };
    for (const Case& c : s.cases) RunProgram({"/usr/bin/wc", "-l", c.path});  // warm the page cache
    std::fprintf(stderr, "bench: wc -l\n");
    keep(Measure(s, "wc -l", [](const Case& c) { return RunProgram({"/usr/bin/wc", "-l", c.path}); }));
    std::fprintf(stderr, "bench: yardstick\n");
    keep(Measure(s, "yardstick (C, -O2)", [&](const Case& c) {
        return RunProgram({s.yardstick, c.path, s.work + "/yardstick-" + c.label + ".txt"});
    }));
    for (const Stage& st : stages) {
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
        std::fprintf(stderr, "bench: %s\n", st.name.c_str());
        keep(Measure(s, st.name, [&](const Case& c) {
            const StageEnv env{c, s.work};
            return RunInChild([&](Stopwatch& sw) { return st.body(env, sw); });
        }));
    }

    Report out;
    out.Line("Machine: " + CpuModel() + ", " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) +
             " cores, load average " + loadBefore + " before and " + LoadAverage() +
             " after the run. Files: " + FileEncoding(s.cases.back()) + ", CR LF.");
    out.Line("");
    out.Line("Each time is the median over fresh processes, the sizes taking turns (wall clock; "
             "fastest is the quickest run; CPU is the median user + system time); MB/s is of the input file (MB = 10^6 "
             "bytes); peak is the process's peak resident size during the stage, including what "
             "the stage's preparation holds (the whole run starts from an empty process).");
    out.Line("");
    Table(out, results);
    Goals(out, s, results, stages);
    Crosscheck(out, s);
    if (!s.md.empty()) {
        std::ofstream md(s.md, std::ios::binary);
        md << out.Text();
    }
    return 0;
}
