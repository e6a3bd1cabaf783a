// The centre-line generation.
#include "app/CentreLines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <vector>

#include "util/Platform.h"

namespace {

constexpr long double kTolerance = 1e-10L;
constexpr long double kPi = std::numbers::pi_v<long double>;

const std::u16string kCirclesText = u"円データ参照中です";
const std::u16string kArcsText = u"円弧・楕円データ参照中です";
const std::u16string kCircularSolidsText = u"円ソリッドデータ参照中です";
const std::u16string kCircumferenceSolidsText = u"円周ソリッドデータ参照中です";
const std::u16string kRingSolidsText = u"円環ソリッドデータ参照中です";
const std::u16string kWritingText = u"ファイル生成中です";

void Report(const TProgressFn& progress, const std::u16string& text) {
    if (progress) progress(text);
}

bool IsUnitFlatness(double he) {
    return std::fabs(static_cast<long double>(he) - 1.0L) <= kTolerance;
}

// The entries in use of a store array: its count, kept within the array.
template <class T>
std::size_t InUse(const std::vector<T>& a, int count) {
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), a.size());
}

// The entities to collect, gathered a run at a time and handed to the
// collection's AddAll, which fetches ahead what the run's adds will look up.
class CentreFeed {
public:
    explicit CentreFeed(TCircCollection& circles) : circles_(circles) {}
    ~CentreFeed() { Flush(); }

    void Add(const TCircField& f) {
        run_[n_++] = f;
        if (n_ == kRun) Flush();
    }

    void Flush() {
        circles_.AddAll(run_, n_);
        n_ = 0;
    }

private:
    static constexpr std::size_t kRun = 1024;
    TCircCollection& circles_;
    TCircField run_[kRun];
    std::size_t n_ = 0;
};

template <class T, class F>
void ForEachInUse(const std::vector<T>& a, int count, F f) {
    const std::size_t n = InUse(a, count);
    for (std::size_t i = 0; i < n; ++i) f(a[i]);
}

template <class T>
void CollectSolids(const std::vector<T>& a, int count, CentreFeed& feed) {
    ForEachInUse(a, count, [&](const T& s) { feed.Add(SolidField(s.cx, s.cy, s.cr, s.he, s.ka)); });
}

// Room in the output buffer for `more` lines to come, so that it is allocated
// once instead of growing by doubling; its length still follows the chunk
// rule of the buffer.
void ReserveLines(TJGdata& jg, std::size_t more) {
    const std::size_t want = (static_cast<std::size_t>(std::max(jg.t_MemN, 0)) + more + 999) / 1000 * 1000;
    jg.t_Mem.reserve(want);
}

void WriteAttributes(TJGdata& jg, const TToolOptions& opt) {
    if (jg.Zusun) jg.SendMem(u"bz");
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
    jg.S_Col(opt.col, 1);
    jg.S_Ltp(opt.ltp, 1);
    jg.S_Wid(opt.wid);
}

// The four directions of an entry's centre lines: theta + pi and theta along
// the tilt, theta + pi/2 and theta - pi/2 across it, as cosine and sine in
// long double.
struct Directions {
    long double cos[4];
    long double sin[4];
};

constexpr long double kPhi[4] = {kPi, 0.0L, kPi / 2, -kPi / 2};

// The line angle of an entry and its directions. Nearly every entry of a
// drawing has the same tilt, so the last ones worked out are kept and reused
// while the tilt and the axis angle (compared bit for bit) stay the same:
// the results are exactly those of working them out again.
class DirectionCache {
public:
    const Directions& For(double ka, double jikukaku) {
        if (!valid_ || !SameBits(ka, ka_) || !SameBits(jikukaku, jikukaku_)) {
            const double theta =
                static_cast<double>((static_cast<long double>(ka) + jikukaku) / 180.0L * kPi);
            for (int k = 0; k < 4; ++k) {
                const long double a = static_cast<long double>(theta) + kPhi[k];
                dir_.cos[k] = std::cos(a);
                dir_.sin[k] = std::sin(a);
            }
            ka_ = ka;
            jikukaku_ = jikukaku;
            valid_ = true;
        }
        return dir_;
    }

private:
    static bool SameBits(double a, double b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    bool valid_ = false;
    double ka_ = 0.0;
    double jikukaku_ = 0.0;
    Directions dir_{};
};

// One end of a centre line: the point at distance r from (cx, cy) in
// direction k.
struct EndPoint {
    double x;
    double y;
};

EndPoint At(const TCircField& e, long double r, const Directions& d, int k) {
    return EndPoint{static_cast<double>(e.cx + r * d.cos[k]),
                    static_cast<double>(e.cy + r * d.sin[k])};
}

}  // namespace

double ReduceSpan(double a) {
    if (!std::isfinite(a)) return std::nan("");
    if (!(a < 0.0)) return std::fmod(a, 360.0);  // [0, 360); keeps -0
    // Adding 360 to a negative span is exact until the value lies in
    // [-360, 0); that value is the remainder, or -360 when it is 0.
    const double r = std::fmod(a, 360.0);
    if (r == 0.0) return 0.0;  // -360 + 360
    const double s = r + 360.0;  // may round up to 360 for a tiny r
    return s >= 360.0 ? s - 360.0 : s;
}

bool IsClosedSpan(double sa, double ea) {
    const double a = ReduceSpan(ea - sa);
    if (std::isnan(a)) return false;
    const long double la = a;
    return std::fabs(la) <= kTolerance || std::fabs(la - 360.0L) <= kTolerance;
}

bool ArcField(const TJwwEntArc& a, const TToolOptions& opt, TCircField& f) {
    if (IsUnitFlatness(a.he)) {
        f = TCircField{a.cx, a.cy, a.cr, 1.0, 0.0};
        return opt.ch2;
    }
    f = TCircField{a.cx, a.cy, a.cr, a.he, a.ka};
    return IsClosedSpan(a.sa, a.ea) ? opt.ch3 : opt.ch4;
}

TCircField SolidField(double cx, double cy, double cr, double he, double ka) {
    if (IsUnitFlatness(he)) return TCircField{cx, cy, cr, 1.0, 0.0};
    const double degrees = static_cast<double>(static_cast<long double>(ka) * 180.0L / kPi);
    return TCircField{cx, cy, cr, he, degrees};
}

void WriteCentreLines(TJGdata& jg, const TCircField& e, double hlen) {
    thread_local DirectionCache cache;
    const Directions& d = cache.For(e.ka, jg.Jikukaku);

    const long double r1 = static_cast<long double>(e.cr) + hlen;
    const EndPoint a1 = At(e, r1, d, 0);
    const EndPoint a2 = At(e, r1, d, 1);
    jg.S_Line(a1.x, a1.y, a2.x, a2.y);

    const long double r2 = static_cast<long double>(e.cr) * e.ch + hlen;
    const EndPoint b1 = At(e, r2, d, 2);
    const EndPoint b2 = At(e, r2, d, 3);
    jg.S_Line(b1.x, b1.y, b2.x, b2.y);
}

void CollectCentres(const TJGdata& jg, const TToolOptions& opt, TCircCollection& circles,
                    const TProgressFn& progress) {
    std::size_t candidates = 0;
    if (opt.ch1) candidates += InUse(jg.EntCirc, jg.EntCircN);
    if (opt.ch2 || opt.ch3 || opt.ch4) candidates += InUse(jg.EntArc, jg.EntArcN);
    if (opt.ch5) candidates += InUse(jg.EntSldC, jg.EntSldCN);
    if (opt.ch6) candidates += InUse(jg.EntSldE, jg.EntSldEN);
    if (opt.ch7) candidates += InUse(jg.EntSldO, jg.EntSldON) + InUse(jg.EntSldG, jg.EntSldGN);
    circles.Reserve(candidates);  // one allocation, however many share a centre
    CentreFeed feed(circles);
    // The stage texts are reported between the kinds, once the kinds before
    // are in the collection.
    auto stage = [&](const std::u16string& text) {
        feed.Flush();
        Report(progress, text);
    };

    stage(kCirclesText);
    if (opt.ch1) {
        ForEachInUse(jg.EntCirc, jg.EntCircN, [&](const TJwwEntCircle& c) {
            feed.Add(TCircField{c.cx, c.cy, c.cr, 1.0, 0.0});
        });
    }

    stage(kArcsText);
    if (opt.ch2 || opt.ch3 || opt.ch4) {
        ForEachInUse(jg.EntArc, jg.EntArcN, [&](const TJwwEntArc& a) {
            TCircField f;
            if (ArcField(a, opt, f)) feed.Add(f);
        });
    }

    stage(kCircularSolidsText);
    if (opt.ch5) CollectSolids(jg.EntSldC, jg.EntSldCN, feed);

    stage(kCircumferenceSolidsText);
    if (opt.ch6) CollectSolids(jg.EntSldE, jg.EntSldEN, feed);

    stage(kRingSolidsText);
    if (opt.ch7) {
        CollectSolids(jg.EntSldO, jg.EntSldON, feed);
        CollectSolids(jg.EntSldG, jg.EntSldGN, feed);
    }
}

void GenerateCentreLines(TJGdata& jg, const TToolOptions& opt, TCircCollection& circles,
                         const TProgressFn& progress) {
    WriteAttributes(jg, opt);
    circles.Clear();
    CollectCentres(jg, opt, circles, progress);

    Report(progress, kWritingText);
    ReserveLines(jg, 2 * static_cast<std::size_t>(circles.cirN));
    for (int i = 0; i < circles.cirN; ++i) {
        WriteCentreLines(jg, circles.cir[static_cast<std::size_t>(i)], opt.hlen);
    }
    circles.Clear();
}
