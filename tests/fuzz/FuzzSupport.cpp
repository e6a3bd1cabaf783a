#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "util/Utf.h"

void FuzzFail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

std::u16string ScratchPath(const char* name) {
    const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string p = std::string(dir) + "/cl-fuzz-" + std::to_string(getpid()) + "-" + name;
    return std::u16string(p.begin(), p.end());
}

static std::string Narrow(const std::u16string& p) { return std::string(p.begin(), p.end()); }

void WriteScratch(const std::u16string& path, std::string_view bytes) {
    std::ofstream f(Narrow(path), std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadScratch(const std::u16string& path) {
    std::ifstream f(Narrow(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

namespace {

template <class T>
void CheckArray(const std::vector<T>& a, int n) {
    FUZZ_CHECK(n >= 0);
    const std::size_t want = n == 0 ? a.size() : (static_cast<std::size_t>(n) + 999) / 1000 * 1000;
    FUZZ_CHECK(a.size() == want);
    FUZZ_CHECK(n != 0 || a.size() % 1000 == 0);
}

void CheckLayers(const TJwwEntAttr& a) {
    FUZZ_CHECK(a.LGrp >= 0 && a.LGrp <= 15);
    FUZZ_CHECK(a.Lay >= 0 && a.Lay <= 15);
}

template <class T>
void CheckAll(const std::vector<T>& a, int n) {
    for (int i = 0; i < n; ++i) CheckLayers(a[static_cast<std::size_t>(i)].att);
}

}  // namespace

void CheckStoreInvariants(const TJGdata& g, bool fromFile) {
    CheckArray(g.EntNo, g.EntN);
    CheckArray(g.EntLine, g.EntLineN);
    CheckArray(g.EntCirc, g.EntCircN);
    CheckArray(g.EntArc, g.EntArcN);
    CheckArray(g.EntText, g.EntTextN);
    CheckArray(g.EntPnt, g.EntPntN);
    CheckArray(g.EntMark, g.EntMarkN);
    CheckArray(g.EntDim, g.EntDimN);
    CheckArray(g.EntBlk, g.EntBlkN);
    CheckArray(g.EntSld2, g.EntSld2N);
    CheckArray(g.EntSld3, g.EntSld3N);
    CheckArray(g.EntSld4, g.EntSld4N);
    CheckArray(g.EntSldC, g.EntSldCN);
    CheckArray(g.EntSldE, g.EntSldEN);
    CheckArray(g.EntSldO, g.EntSldON);
    CheckArray(g.EntSldG, g.EntSldGN);
    FUZZ_CHECK(g.IPoints.size() == 100);
    FUZZ_CHECK(g.LGrpStat.size() == 16 && g.LGrpName.size() == 16);
    FUZZ_CHECK(g.LayStat.size() == 256 && g.LayName.size() == 256);
    FUZZ_CHECK(g.IPointN >= 0);

    const int counts[16] = {0,          g.EntLineN, g.EntCircN, g.EntArcN,  g.EntTextN, g.EntPntN,
                            g.EntMarkN, g.EntDimN,  g.EntBlkN,  g.EntSld2N, g.EntSld3N, g.EntSld4N,
                            g.EntSldCN, g.EntSldEN, g.EntSldON, g.EntSldGN};
    std::vector<std::vector<char>> seen(16);
    for (int k = 1; k < 16; ++k) seen[k].assign(static_cast<std::size_t>(counts[k]), 0);
    for (int i = 0; i < g.EntN; ++i) {
        const TJwwEntNo& e = g.EntNo[static_cast<std::size_t>(i)];
        FUZZ_CHECK(e.yn >= 1 && e.yn <= 15);
        FUZZ_CHECK(e.no >= 0 && e.no < counts[e.yn]);
        FUZZ_CHECK(!seen[e.yn][static_cast<std::size_t>(e.no)]);
        seen[e.yn][static_cast<std::size_t>(e.no)] = 1;
    }
    int total = 0;
    for (int k = 1; k < 16; ++k) total += counts[k];
    FUZZ_CHECK(total == g.EntN);

    if (!fromFile) return;
    CheckAll(g.EntLine, g.EntLineN);
    CheckAll(g.EntCirc, g.EntCircN);
    CheckAll(g.EntArc, g.EntArcN);
    CheckAll(g.EntText, g.EntTextN);
    CheckAll(g.EntPnt, g.EntPntN);
    CheckAll(g.EntMark, g.EntMarkN);
    CheckAll(g.EntBlk, g.EntBlkN);
    CheckAll(g.EntSld2, g.EntSld2N);
    CheckAll(g.EntSld3, g.EntSld3N);
    CheckAll(g.EntSld4, g.EntSld4N);
    CheckAll(g.EntSldC, g.EntSldCN);
    CheckAll(g.EntSldE, g.EntSldEN);
    CheckAll(g.EntSldO, g.EntSldON);
    CheckAll(g.EntSldG, g.EntSldGN);
    for (int i = 0; i < g.EntDimN; ++i) {
        const TJwwEntDim& d = g.EntDim[static_cast<std::size_t>(i)];
        CheckLayers(d.att);
        CheckLayers(d.lin.att);
        CheckLayers(d.txt.att);
    }
}

std::vector<int> KindSequence(const TJGdata& g) {
    std::vector<int> k;
    k.reserve(static_cast<std::size_t>(g.EntN));
    for (int i = 0; i < g.EntN; ++i) k.push_back(g.EntNo[static_cast<std::size_t>(i)].yn);
    return k;
}

std::string EmitAll(TJGdata& g, const std::u16string& path) {
    g.S_Init();
    g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    g.SaveTempFile(path);
    return ReadScratch(path);
}
