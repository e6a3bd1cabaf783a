// The benchmark's cases (one generated transfer file each), its settings,
// and small file helpers.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Case {
    long entities = 0;
    std::string path;
    long long bytes = 0;
    std::string label;  // 10k, 100k, 1M
};

struct Settings {
    std::string yardstick;  // the C yardstick's program file
    std::string work;       // folder for the files the runs write
    std::string md;         // where the Markdown report goes, if anywhere
    int reps = 0;           // runs per stage and case; 0: by size
    double budget = 60;     // seconds per stage and case, after the first run
    std::string only;       // when set, only the stages whose name holds it
    std::string wholeRun;   // the native whole-run program
    std::string wine;       // the wine command
    std::string mingwBin;   // the folder of the Windows programs (wholerun.exe, CenterLine.exe, ...)
    long windowEntities = 0;  // the case on which the window's start is timed
    std::vector<Case> cases;  // smallest first
};

// 10000 -> "10k", 1000000 -> "1M".
std::string SizeLabel(long n);

// Paths here are ASCII or UTF-8; the exchange takes UTF-16.
std::u16string Utf16Path(const std::string& s);

std::string ReadBytes(const std::string& path);
void CopyFile(const std::string& from, const std::string& to);
long long FileSize(const std::string& path);  // -1 when missing
std::string FileEncoding(const std::string& path);  // "CP932" or "UTF-8 with BOM"

// Transfer files without a byte-order mark are read in code page codePage.
// Also builds that code page's tables of the platform layer, so that no
// stage times that one-off start-up work.
void UseCodePage(unsigned codePage);

// As on a Japanese Windows: UseCodePage(932).
void JapaneseCodePage();

}  // namespace bench
