// The programs that the benchmark times as a whole.
#include "bench/Programs.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "bench/Measure.h"

namespace bench {

namespace {

// Wine's drive Z: is the root of the Unix file system (so in every new
// prefix).
std::string WindowsPath(const std::string& path) {
    std::string w = "Z:" + path;
    std::replace(w.begin(), w.end(), '/', '\\');
    return w;
}

// Wine takes its ANSI code page from the locale: 932 from a Japanese one, as
// on a Japanese Windows.
std::vector<std::string> UnderWine(const Settings& s, std::vector<std::string> args) {
    args.insert(args.begin(), {"/usr/bin/env", "LC_ALL=ja_JP.UTF-8", s.wine});
    return args;
}

// A run of a program that reports on itself.
Run Measured(const std::vector<std::string>& args) {
    std::string output;
    Run r = FromSample(RunProgram(args, &output));
    r.values.merge(ParseValues(output));
    return r;
}

// The rows of the whole-run program's figures about itself.
std::vector<Row> WithStageRows(Row process) {
    return {process,
            {"· read (OpenTempFile, S_Init)", "read_s", "", ""},
            {"· generate (GenerateCentreLines)", "generate_s", "", ""},
            {"· save (SaveTempFile)", "save_s", "", ""},
            {kInsideRow, "whole_s", "cpu_s", "peak_kb"}};
}

Timed NativeWholeRun(const Settings& s) {
    Timed t;
    t.table = Table::Native;
    t.rows = WithStageRows({kWholeRunRow, "time", "cpu", "peak"});
    t.once = [&s](const Case& c) {
        return Measured({s.wholeRun, "--code-page", "932", c.path, s.work + "/tool-" + c.label + ".txt"});
    };
    return t;
}

Timed WineWholeRun(const Settings& s) {
    Timed t;
    t.table = Table::Wine;
    t.rows = WithStageRows({"wine wholerun.exe, from start to end (Wine's start included)", "time", "", "", false});
    t.once = [&s](const Case& c) {
        return Measured(UnderWine(s, {s.mingwBin + "/wholerun.exe", WindowsPath(c.path),
                                      WindowsPath(s.work + "/wine-" + c.label + ".txt")}));
    };
    return t;
}

// A folder of its own for a window program, as the user has it: the program
// and, for the tool, the transfer file that it reads beside itself.
std::string WindowFolder(const Settings& s, const std::string& program, const Case* transfer) {
    const std::string folder = s.work + "/window-" + program.substr(0, program.find('.'));
    mkdir(folder.c_str(), 0755);
    CopyFile(s.mingwBin + "/" + program, folder + "/" + program);
    if (transfer) CopyFile(transfer->path, folder + "/JWC_TEMP.TXT");
    std::remove((folder + "/CenterLine.dat").c_str());
    return folder;
}

// The probe starts the program, times it to its window and presses Escape;
// the tool must leave its files as they were (Cancel writes nothing).
Run WindowRun(const Settings& s, const std::string& folder, const std::string& program,
              const Case* transfer) {
    Run r = Measured(UnderWine(s, {s.mingwBin + "/windowprobe.exe", WindowsPath(folder + "/" + program)}));
    if (r.ok && transfer &&
        (ReadBytes(folder + "/JWC_TEMP.TXT") != ReadBytes(transfer->path) ||
         FileSize(folder + "/CenterLine.dat") >= 0)) {
        r.ok = false;
        r.failure = "Escape left its files changed";
    }
    return r;
}

// Both programs, one right after the other, so that the difference between
// them is taken from runs under the same conditions.
Timed WindowStarts(const Settings& s, const Case* transfer) {
    Timed t;
    t.table = Table::Wine;
    t.rows = {{kEmptyWindowRow, "empty_s", "", "", false},
              {kToolWindowRow, "tool_s", "", "", false},
              {kWindowDifferenceRow, "difference_s", "", "", false}};
    t.onlyEntities = s.windowEntities;
    t.first = true;
    const std::string empty = WindowFolder(s, "emptywindow.exe", nullptr);
    const std::string tool = WindowFolder(s, "CenterLine.exe", transfer);
    t.once = [&s, empty, tool, transfer](const Case&) {
        const Run e = WindowRun(s, empty, "emptywindow.exe", nullptr);
        if (!e.ok) return e;
        Run r = WindowRun(s, tool, "CenterLine.exe", transfer);
        if (!r.ok || !e.values.count("window_s") || !r.values.count("window_s")) return r;
        r.values["empty_s"] = e.values.at("window_s");
        r.values["tool_s"] = r.values.at("window_s");
        r.values["difference_s"] = r.values["tool_s"] - r.values["empty_s"];
        r.values["time"] += e.values.at("time");
        return r;
    };
    return t;
}

}  // namespace

std::vector<Timed> ProgramRuns(const Settings& s) {
    const Case* transfer = nullptr;
    for (const Case& c : s.cases)
        if (c.entities == s.windowEntities) transfer = &c;
    return {NativeWholeRun(s), WineWholeRun(s), WindowStarts(s, transfer)};
}

}  // namespace bench
