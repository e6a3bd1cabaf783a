// The centre-line generation.
#include "app/CentreLines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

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

template <class T, class F>
void ForEachInUse(const std::vector<T>& a, int count, F f) {
    const std::size_t n = InUse(a, count);
    for (std::size_t i = 0; i < n; ++i) f(a[i]);
}

void CollectSolids(const std::vector<TJwwEntSldC>& a, int count, TCircCollection& circles) {
    ForEachInUse(a, count, [&](const TJwwEntSldC& s) {
        CollectSolid(s.cx, s.cy, s.cr, s.he, s.ka, circles);
    });
}

void CollectSolids(const std::vector<TJwwEntSldD>& a, int count, TCircCollection& circles) {
    ForEachInUse(a, count, [&](const TJwwEntSldD& s) {
        CollectSolid(s.cx, s.cy, s.cr, s.he, s.ka, circles);
    });
}

void WriteAttributes(TJGdata& jg, const TToolOptions& opt) {
    if (jg.Zusun) jg.SendMem(u"bz");
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
    jg.S_Col(opt.col, 1);
    jg.S_Ltp(opt.ltp, 1);
    jg.S_Wid(opt.wid);
}

// One end of a centre line: the point at distance r from (cx, cy) in the
// direction theta + phi.
struct EndPoint {
    double x;
    double y;
};

EndPoint At(const TCircField& e, long double r, double theta, long double phi) {
    const long double a = static_cast<long double>(theta) + phi;
    return EndPoint{static_cast<double>(e.cx + r * std::cos(a)),
                    static_cast<double>(e.cy + r * std::sin(a))};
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

void CollectArc(const TJwwEntArc& a, const TToolOptions& opt, TCircCollection& circles) {
    if (IsUnitFlatness(a.he)) {
        if (opt.ch2) circles.Add(a.cx, a.cy, a.cr, 1.0, 0.0);
        return;
    }
    const bool admitted = IsClosedSpan(a.sa, a.ea) ? opt.ch3 : opt.ch4;
    if (admitted) circles.Add(a.cx, a.cy, a.cr, a.he, a.ka);
}

void CollectSolid(double cx, double cy, double cr, double he, double ka,
                  TCircCollection& circles) {
    if (IsUnitFlatness(he)) {
        circles.Add(cx, cy, cr, 1.0, 0.0);
        return;
    }
    const double degrees = static_cast<double>(static_cast<long double>(ka) * 180.0L / kPi);
    circles.Add(cx, cy, cr, he, degrees);
}

void WriteCentreLines(TJGdata& jg, const TCircField& e, double hlen) {
    const double theta =
        static_cast<double>((static_cast<long double>(e.ka) + jg.Jikukaku) / 180.0L * kPi);

    const long double r1 = static_cast<long double>(e.cr) + hlen;
    const EndPoint a1 = At(e, r1, theta, kPi);
    const EndPoint a2 = At(e, r1, theta, 0.0L);
    jg.S_Line(a1.x, a1.y, a2.x, a2.y);

    const long double r2 = static_cast<long double>(e.cr) * e.ch + hlen;
    const EndPoint b1 = At(e, r2, theta, kPi / 2);
    const EndPoint b2 = At(e, r2, theta, -kPi / 2);
    jg.S_Line(b1.x, b1.y, b2.x, b2.y);
}

void GenerateCentreLines(TJGdata& jg, const TToolOptions& opt, TCircCollection& circles,
                         const TProgressFn& progress) {
    WriteAttributes(jg, opt);
    circles.Clear();

    Report(progress, kCirclesText);
    if (opt.ch1) {
        ForEachInUse(jg.EntCirc, jg.EntCircN, [&](const TJwwEntCircle& c) {
            circles.Add(c.cx, c.cy, c.cr, 1.0, 0.0);
        });
    }

    Report(progress, kArcsText);
    if (opt.ch2 || opt.ch3 || opt.ch4) {
        ForEachInUse(jg.EntArc, jg.EntArcN,
                     [&](const TJwwEntArc& a) { CollectArc(a, opt, circles); });
    }

    Report(progress, kCircularSolidsText);
    if (opt.ch5) CollectSolids(jg.EntSldC, jg.EntSldCN, circles);

    Report(progress, kCircumferenceSolidsText);
    if (opt.ch6) CollectSolids(jg.EntSldE, jg.EntSldEN, circles);

    Report(progress, kRingSolidsText);
    if (opt.ch7) {
        CollectSolids(jg.EntSldO, jg.EntSldON, circles);
        CollectSolids(jg.EntSldG, jg.EntSldGN, circles);
    }

    Report(progress, kWritingText);
    for (int i = 0; i < circles.cirN; ++i) {
        WriteCentreLines(jg, circles.cir[static_cast<std::size_t>(i)], opt.hlen);
    }
    circles.Clear();
}
