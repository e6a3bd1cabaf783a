// The centre-line generation: collects the circle-like entities of a drawing
// store, one entry per centre, and writes two perpendicular centre lines per
// entry as output commands of the store.
//
// Public API:
//   using TProgressFn = std::function<void(const std::u16string&)>;
//   void GenerateCentreLines(TJGdata& jg, const TToolOptions& opt,
//                            TCircCollection& circles,
//                            const TProgressFn& progress);
//   void CollectCentres(const TJGdata& jg, const TToolOptions& opt,
//                       TCircCollection& circles, const TProgressFn& progress);
//   bool ArcField(const TJwwEntArc& a, const TToolOptions& opt, TCircField& f);
//   TCircField SolidField(double cx, double cy, double cr, double he, double ka);
//   bool IsClosedSpan(double sa, double ea);
//   double ReduceSpan(double a);
//   void WriteCentreLines(TJGdata& jg, const TCircField& e, double hlen);
//
// GenerateCentreLines issues, in this order: "bz" when jg.Zusun is set, the
// layer group and layer (jg.CurLGrp, jg.CurLay), the colour and line type
// (list indexes opt.col and opt.ltp, mode 1), the width opt.wid; then it
// empties `circles`, collects the kinds that opt.ch1 .. opt.ch7 admit (full
// circles; circular arcs; closed ellipses; elliptic arcs; circular,
// circumference and ring solids), writes two lines per entry, and empties
// `circles` again. Before each stage it calls `progress` (when set) with the
// stage's text, always in this order: "円データ参照中です",
// "円弧・楕円データ参照中です", "円ソリッドデータ参照中です",
// "円周ソリッドデータ参照中です", "円環ソリッドデータ参照中です",
// "ファイル生成中です". Only the output buffer of jg and its output attribute
// state change (jg.S_Init must have run after reading). Saving is left to the
// caller: jg.SaveTempFile(folder + u"JWC_TEMP.TXT").
//
// Precision: the line angle θ = (ka + Jikukaku) / 180 × π is computed in long
// double with π to 64 bits and rounded to a double; each end point,
// c + r·cos(θ + φ) and c + r·sin(θ + φ), is computed in long double and
// rounded to a double, with the cosine and sine of θ + φ for φ = π, 0, π/2
// and −π/2 taken exactly from those of θ (−cos θ and −sin θ, cos θ and
// sin θ, −sin θ and cos θ, sin θ and −cos θ), so that a line along an axis
// keeps the centre's other coordinate exactly. Tolerance tests (flatness 1, closed span)
// compare in long double with 1e-10 to 64 bits, like SamePoint.
#pragma once

#include <functional>
#include <string>

#include "app/CircleCollection.h"
#include "app/ToolOptions.h"
#include "exchange/JwwGaibu.h"

using TProgressFn = std::function<void(const std::u16string&)>;

void GenerateCentreLines(TJGdata& jg, const TToolOptions& opt, TCircCollection& circles,
                         const TProgressFn& progress);

// The collecting half of GenerateCentreLines: adds the admitted entities to
// `circles` (which it does not empty first), reporting the first five stage
// texts.
void CollectCentres(const TJGdata& jg, const TToolOptions& opt, TCircCollection& circles,
                    const TProgressFn& progress);

// The entry that one arc record makes, and whether opt admits it: a
// circular arc (flatness 1) under ch2, a closed ellipse under ch3, an
// elliptic arc under ch4.
bool ArcField(const TJwwEntArc& a, const TToolOptions& opt, TCircField& f);

// The entry that a circular, circumference or ring solid makes; ka is its
// tilt in radians, the entry's tilt is in degrees.
TCircField SolidField(double cx, double cy, double cr, double he, double ka);

// True when an ellipse running from angle sa to angle ea (degrees) is closed:
// its span, reduced to [0, 360), is within 1e-10 of 0 or of 360. A span that
// is not finite is not closed.
bool IsClosedSpan(double sa, double ea);

// The span a reduced as by "while a < 0 add 360; then while a >= 360 subtract
// 360" in double arithmetic, with the same result wherever those steps end,
// but in constant time: an exact remainder. For a NaN or infinite a the
// result is NaN.
double ReduceSpan(double a);

// The two centre lines of one entry, overshooting by hlen.
void WriteCentreLines(TJGdata& jg, const TCircField& e, double hlen);
