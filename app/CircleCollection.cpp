// The circle collection and its centre index.
#include "app/CircleCollection.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "util/MyFunc.h"

namespace {

// Geometric tolerance of the tool, held with the 64-bit mantissa of long
// double like the tolerance of SamePoint.
constexpr long double kTolerance = 1e-10L;

// Cells are 2^-32 wide (about 2.3e-10), so two coordinates within the
// tolerance lie in the same or in neighbouring cells. Scaling by a power of
// two is exact, and so is the floor of the result.
constexpr double kCellsPerUnit = 4294967296.0;  // 2^32

// Cell numbers are kept below 2^62 in magnitude. Beyond that (coordinates of
// 2^30 and more) doubles are 2^-22 or more apart, so two coordinates there
// agree within the tolerance only when they are equal; such a coordinate is
// keyed by its bit pattern, which equal values share.
constexpr double kCellLimit = 4611686018427387904.0;  // 2^62

// Adds d to a cell number with wrap-around, so that no neighbour of a
// bit-pattern key overflows.
std::int64_t Offset(std::int64_t k, int d) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(k) +
                                     static_cast<std::uint64_t>(static_cast<std::int64_t>(d)));
}

constexpr std::size_t kChunk = 100;

}  // namespace

bool CircOutranks(const TCircField& f, const TCircField& e) {
    const long double dr = std::fabs(static_cast<long double>(f.cr) - e.cr);
    if (dr <= kTolerance) return f.ch > e.ch;
    return f.cr > e.cr;
}

std::size_t TCircCollection::CellKeyHash::operator()(const CellKey& k) const {
    std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(k.y) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
}

// A centre with an infinite or NaN coordinate is never the same point as any
// other centre (the difference is NaN or infinite), so it is not indexed.
bool TCircCollection::Indexable(double cx, double cy) {
    return std::isfinite(cx) && std::isfinite(cy);
}

std::int64_t TCircCollection::CellCoord(double v) {
    const double k = std::floor(v * kCellsPerUnit);
    if (std::fabs(k) < kCellLimit) return static_cast<std::int64_t>(k);
    return std::bit_cast<std::int64_t>(v);
}

TCircCollection::CellKey TCircCollection::CellOf(double cx, double cy) {
    return CellKey{CellCoord(cx), CellCoord(cy)};
}

int TCircCollection::FindCentre(double cx, double cy) const {
    if (!Indexable(cx, cy)) return -1;
    const CellKey home = CellOf(cx, cy);
    int best = -1;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const auto it = cells_.find(CellKey{Offset(home.x, dx), Offset(home.y, dy)});
            if (it == cells_.end()) continue;
            for (const int i : it->second) {
                if (best >= 0 && i > best) continue;
                const TCircField& e = cir[static_cast<std::size_t>(i)];
                if (SamePoint(cx, cy, e.cx, e.cy)) best = i;
            }
        }
    }
    return best;
}

void TCircCollection::Add(double cx, double cy, double cr, double ch, double ka) {
    const TCircField f{cx, cy, cr, ch, ka};
    const int i = FindCentre(cx, cy);
    if (i < 0) {
        Append(f);
    } else if (CircOutranks(f, cir[static_cast<std::size_t>(i)])) {
        Replace(i, f);
    }
}

void TCircCollection::Clear() {
    cirN = 0;
    std::vector<TCircField>().swap(cir);
    CellMap().swap(cells_);
}

void TCircCollection::Append(const TCircField& f) {
    ++cirN;
    const std::size_t n = static_cast<std::size_t>(cirN);
    if (n % kChunk == 1) {
        const std::size_t len = n + kChunk - 1;
        if (cir.capacity() < len) cir.reserve(std::max(len, cir.capacity() * 2));
        cir.resize(len);
    }
    cir[n - 1] = f;
    IndexInsert(cirN - 1);
}

void TCircCollection::Replace(int i, const TCircField& f) {
    TCircField& e = cir[static_cast<std::size_t>(i)];
    const bool moves = Indexable(e.cx, e.cy) != Indexable(f.cx, f.cy) ||
                       !(CellOf(e.cx, e.cy) == CellOf(f.cx, f.cy));
    if (moves) IndexRemove(i);
    e = f;
    if (moves) IndexInsert(i);
}

void TCircCollection::IndexInsert(int i) {
    const TCircField& e = cir[static_cast<std::size_t>(i)];
    if (!Indexable(e.cx, e.cy)) return;
    cells_[CellOf(e.cx, e.cy)].push_back(i);
}

void TCircCollection::IndexRemove(int i) {
    const TCircField& e = cir[static_cast<std::size_t>(i)];
    if (!Indexable(e.cx, e.cy)) return;
    const auto it = cells_.find(CellOf(e.cx, e.cy));
    if (it == cells_.end()) return;
    std::vector<int>& list = it->second;
    const auto pos = std::find(list.begin(), list.end(), i);
    if (pos != list.end()) {
        *pos = list.back();
        list.pop_back();
    }
    if (list.empty()) cells_.erase(it);
}
