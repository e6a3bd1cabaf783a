// The stages of our own code. Each prepares what it needs (not timed), then
// times its part with the stopwatch; what it allocates is never freed, as
// the child process ends right after.
//
// Without the app library (CL_BENCH_HAVE_APP, set by bench/CMakeLists.txt)
// the writing stages use a centre hash of the benchmark's own, and the
// collection and the form are listed as not built.
#include "bench/Stages.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "exchange/JwwGaibu.h"
#include "exchange/reader/Reader.h"
#include "util/Platform.h"
#include "util/Utf.h"

#if defined(CL_BENCH_HAVE_APP) && __has_include("app/CentreLines.h") && __has_include("app/Unit1.h")
#include "app/CentreLines.h"
#include "app/CircleCollection.h"
#include "app/ToolOptions.h"
#include "app/Unit1.h"
#define CL_BENCH_APP 1
#endif

namespace bench {

namespace {

// A store whose reader parses text already decoded.
struct Probe : TJGdata {
    // The line parsing of OpenTempFile, on text already decoded.
    void ParseText(std::u16string_view text) { TTransferReader(*this).ReadText(text); }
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
void WriteCentreCommands(TJGdata& jg, const TToolOptions& opt, const TCircCollection& circles) {
    WriteAttributeCommands(jg);
    TLineDirections directions;
    for (int i = 0; i < circles.cirN; ++i)
        WriteCentreLines(jg, circles.cir[static_cast<std::size_t>(i)], opt.hlen, directions);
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

// Decoding as the reader does it: pieces of whole lines of about 64 KB, each
// into the same buffer (the reader never decodes the whole file at once).
long long Decode(const StageEnv& env, Stopwatch& sw) {
    JapaneseCodePage();
    const std::string bytes = ReadBytes(env.c.path);
    constexpr std::size_t kPiece = 1 << 16;
    std::u16string text;
    long long units = 0;
    sw.Start();
    for (std::size_t from = 0; from < bytes.size();) {
        std::size_t to = std::min(bytes.size(), from + kPiece);
        if (to < bytes.size()) {
            const std::size_t lf = bytes.rfind('\n', to - 1);
            if (lf != std::string::npos && lf >= from) to = lf + 1;
        }
        platform::DecodeAnsi(std::string_view(bytes).substr(from, to - from), text);
        units += static_cast<long long>(text.size());
        from = to;
    }
    sw.Stop();
    return units;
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
    CollectCentres(jg, opt, *circles, nullptr);
    sw.Stop();
    return circles->cirN;
}

long long Write(const StageEnv& env, Stopwatch& sw) {
    Probe& jg = LoadedStore(env.c);
    const TToolOptions opt;
    auto* circles = new TCircCollection;
    CollectCentres(jg, opt, *circles, nullptr);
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

}  // namespace

std::vector<Stage> ProjectStages() {
    std::vector<Stage> stages = {
        {"decode (DecodeAnsi, 64 KB pieces)", Decode, ""},
        {"parse lines into the store", ParseLines, ""},
        {kReadStage, ReadFile, ""},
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

const char* WholeRunStage() { return kWholeRunName; }

}  // namespace bench
